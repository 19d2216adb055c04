// dlgshow's gallery page in a real browser: the pictures of the bundled
// examples in both forms, and a page made from file names hostile to
// markup, which must show each name as text and still find its picture.
#include <gtest/gtest.h>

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

// Ends in a slash, so a file name can be appended directly.
const std::string kExamplesDir = std::string(TEST_DATA_DIR) + "/../../examples/";

// The parameter is the picture format, used both as the --format value and as the extension
// expected in the report.
class GalleryInABrowser : public ::testing::TestWithParam<const char*> {};

TEST_P(GalleryInABrowser, EveryPictureLoadsQuietlyAndShows) {
  DLGTEST_REQUIRE_TOOL(dlgtest::BrowserProgram(), "chromium");
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult run = dlgtest::RunProgram(
      DLGSHOW_PROGRAM, {kExamplesDir, std::string("--format=") + GetParam(), "-o", "out/"},
      dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // One less for index.html. Counted before the page is loaded, because the checking page and the
  // screenshot are written into this same directory.
  const int pictures = static_cast<int>(dlgtest::ListDirectory(dir / "out").size()) - 1;
  // Without a lower bound, a run that wrote no pictures would agree with a page that loaded none.
  ASSERT_GE(pictures, 5);

  const dlgtest::PageReport report = dlgtest::LoadPage(dir / "out" / "index.html");
  EXPECT_EQ(dlgtest::ExpectQuietAndLoaded(report), pictures);
  EXPECT_TRUE(dlgtest::HasLine(report.lines, "loaded one_btn.scp." + std::string(GetParam())));
  dlgtest::ExpectScreenshotNotBlank(dir / "out" / "index.html");
}

// The format becomes the end of the test's name, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Forms, GalleryInABrowser, ::testing::Values("png", "svg"),
                         [](const auto& info) { return std::string(info.param); });

// A plain TEST can share the class's name because the parameterised tests are registered under
// Forms/GalleryInABrowser.
TEST(GalleryInABrowser, HostileNamesShowAsTextAndLeadToTheirPictures) {
  DLGTEST_REQUIRE_TOOL(dlgtest::BrowserProgram(), "chromium");
  dlgtest::TempDir dir;
  fs::create_directory(dir / "in");
  const std::string script = dlgtest::ReadFileBytes(kExamplesDir + "one_btn.scp");
  for (const dlgtest::HostileName& name : dlgtest::HostileNames()) {
    // The same script goes under each name, so the names are all that differs between the inputs.
    dlgtest::WriteFileBytes(dir / "in" / name.file, script);
  }
  const dlgtest::ProgramResult run =
      dlgtest::RunProgram(DLGSHOW_PROGRAM, {"in", "-o", "out/"}, dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const dlgtest::PageReport report = dlgtest::LoadPage(dir / "out" / "index.html");
  EXPECT_EQ(dlgtest::ExpectQuietAndLoaded(report),
            static_cast<int>(dlgtest::HostileNames().size()));
  for (const dlgtest::HostileName& name : dlgtest::HostileNames()) {
    // The report holds texts as JSON strings, so the expected one is escaped likewise; "in/" is
    // the directory given to dlgshow.
    EXPECT_TRUE(dlgtest::HasLine(report.lines, "text " + dlgtest::JsonString("in/" + name.shown)))
        << name.shown;
    // Compared with the src attribute as the page gives it, before the browser resolves it to a
    // full URL.
    EXPECT_TRUE(dlgtest::HasLine(report.lines, "loaded " + name.link)) << name.link;
  }
}

}  // namespace
