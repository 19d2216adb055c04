// dlgdiff's review page in a real browser: the picture of the change is
// laid out, nothing is said on the console, the screenshot shows it, and
// scripts with names hostile to markup are named as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/browser/headless_browser.h"
#include "tests/browser/page_check.h"
#include "tests/support/external_tool.h"
#include "tests/support/hostile_names.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;

const std::string kDataDir = std::string(TEST_DATA_DIR) + "/../diff_pictures/data/";

// The review page of the fixture's change between scripts named `before`
// and `after`, in `dir`.
fs::path ReviewPage(const dlgtest::TempDir& dir, const std::string& before,
                    const std::string& after) {
  fs::copy_file(kDataDir + "kinds_before.scp", dir / before);
  fs::copy_file(kDataDir + "kinds_after.scp", dir / after);
  const dlgtest::ProgramResult run = dlgtest::RunProgram(
      DLGDIFF_PROGRAM, {"--format=html", before, after, "-o", "review.html"}, dir.Path());
  EXPECT_EQ(run.exitCode, 1) << run.err;
  return dir / "review.html";
}

TEST(ReviewPageInABrowser, ThePictureIsLaidOutQuietlyAndShows) {
  DLGTEST_REQUIRE_TOOL(dlgtest::BrowserProgram(), "chromium");
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  dlgtest::TempDir dir;
  const fs::path page = ReviewPage(dir, "before.scp", "after.scp");
  const dlgtest::PageReport report = dlgtest::LoadPage(page);
  dlgtest::ExpectQuietAndLoaded(report);
  // The picture is inline, scaled down to the section's width but kept in
  // its proportions: 180 by 52 cells of 10 by 20 pixels.
  bool laidOut = false;
  for (const std::string& line : report.lines) {
    int width = 0, height = 0;
    if (std::sscanf(line.c_str(), "svg %dx%d", &width, &height) == 2) {
      laidOut = width > 600 && std::abs(width * 520 - height * 1800) < 1800 * 2;
    }
  }
  EXPECT_TRUE(laidOut) << ::testing::PrintToString(report.lines);
  EXPECT_TRUE(dlgtest::HasLine(report.lines,
                               "text " + dlgtest::JsonString("before.scp \xE2\x86\x92 after.scp")));
  dlgtest::ExpectScreenshotNotBlank(page);
}

TEST(ReviewPageInABrowser, HostileScriptNamesShowAsText) {
  DLGTEST_REQUIRE_TOOL(dlgtest::BrowserProgram(), "chromium");
  const std::vector<dlgtest::HostileName>& names = dlgtest::HostileNames();
  // Two names a page, every name once at least.
  for (std::size_t i = 0; i < names.size(); i += 2) {
    const dlgtest::HostileName& next = names[(i + 1) % names.size()];
    dlgtest::TempDir dir;
    const fs::path page = ReviewPage(dir, names[i].file, next.file);
    const dlgtest::PageReport report = dlgtest::LoadPage(page);
    dlgtest::ExpectQuietAndLoaded(report);
    EXPECT_TRUE(dlgtest::HasLine(
        report.lines,
        "text " + dlgtest::JsonString(names[i].shown + " \xE2\x86\x92 " + next.shown)))
        << ::testing::PrintToString(report.lines);
  }
}

}  // namespace
