// dlgdiff's pictures of a change, run as a user runs them: the SVG checked
// by xmllint and its marks read back, the PNG by netpbm, the review page's
// parts. The fixture moves the input line two columns, takes the memo out,
// renames the OK button and adds a Cancel button; its dialog stands at
// 5,2 on the screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/message_output.h"
#include "dlgdiff/diff_run.h"
#include "tests/dlgshow/image_files.h"
#include "tests/support/external_tool.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;

const std::string kDataDir = std::string(TEST_DATA_DIR) + "/data/";

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class DiffPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(kDataDir + "kinds_before.scp", dir_ / "before.scp");
    fs::copy_file(kDataDir + "kinds_after.scp", dir_ / "after.scp");
  }

  // dlgdiff on the two scripts with `options`; the picture goes to `out`.
  std::string Draw(const std::vector<std::string>& options, const std::string& out) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"before.scp", "after.scp", "-o", out});
    const dlgtest::ProgramResult run = dlgtest::RunProgram(DLGDIFF_PROGRAM, args, dir_.Path());
    EXPECT_EQ(run.exitCode, 1) << "the scripts differ\n" << run.err;
    EXPECT_EQ(run.out, "");
    return dlgtest::ReadFileBytes(dir_ / out);
  }

  std::vector<std::string> Words() {
    const dlgtest::ProgramResult run =
        dlgtest::RunProgram(DLGDIFF_PROGRAM, {"before.scp", "after.scp"}, dir_.Path());
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  dlgtest::TempDir dir_;
};

// "<g id="mark-N" class="KIND"><title>TEXT</title>": the kind and the
// title of each mark, in order.
std::vector<std::pair<std::string, std::string>> Marks(const std::string& svg) {
  std::vector<std::pair<std::string, std::string>> marks;
  for (std::size_t at = svg.find("<g id=\"mark-"); at != std::string::npos;
       at = svg.find("<g id=\"mark-", at + 1)) {
    const std::size_t kind = svg.find("class=\"", at) + 7;
    const std::size_t title = svg.find("<title>", at) + 7;
    marks.emplace_back(svg.substr(kind, svg.find('"', kind) - kind),
                       svg.substr(title, svg.find("</title>", title) - title));
  }
  return marks;
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    out += c == '<'   ? "&lt;"
           : c == '>' ? "&gt;"
           : c == '&' ? "&amp;"
           : c == '"' ? "&quot;"
                      : std::string(1, c);
  }
  return out;
}

TEST_F(DiffPictures, SvgMarksEachChangedControlWithItsWords) {
  DLGTEST_REQUIRE_TOOL(XMLLINT_PROGRAM, "libxml2-utils");
  const std::string svg = Draw({"--format=svg"}, "change.svg");
  const dlgtest::ProgramResult lint =
      dlgtest::RunProgram(XMLLINT_PROGRAM, {"--noout", "change.svg"}, dir_.Path());
  EXPECT_EQ(lint.exitCode, 0) << lint.err;
  EXPECT_EQ(lint.err, "");

  // One mark a changed control, in the new script's order with the removed
  // memo after the control it followed; each title the control's words.
  const std::vector<std::string> words = Words();
  ASSERT_EQ(words.size(), 4U);
  const auto marks = Marks(svg);
  ASSERT_EQ(marks.size(), 4U) << svg;
  const char* kinds[] = {"moved", "removed", "changed", "added"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(marks[i].first, kinds[i]) << i;
    EXPECT_EQ(marks[i].second, XmlEscaped(words[i])) << i;
  }
  // The added Cancel button, 36,16 10x2 in the dialog: screen columns 41
  // to 50 and rows 18 and 19; side by side the new screen starts at column
  // 82 and row 1 of cells 10 by 20 pixels, outlines one pixel in.
  EXPECT_TRUE(Has(svg, "<rect x=\"1231\" y=\"381\" width=\"98\" height=\"38\" fill=\"#00ff00\""))
      << svg;
}

// The dialog's own fields mark the whole dialog, 5,2 to 65,21 on the
// screen, first and untinted, so the controls' marks inside still show.
TEST_F(DiffPictures, ADialogFieldMarksTheDialog) {
  std::string after = dlgtest::ReadFileBytes(dir_ / "after.scp");
  after.replace(after.find("\"Every kind\""), 12, "\"All kinds\"");
  dlgtest::WriteFileBytes(dir_ / "after.scp", after);
  const std::string svg = Draw({"--format=svg"}, "change.svg");
  const auto marks = Marks(svg);
  ASSERT_EQ(marks.size(), 5U);
  EXPECT_EQ(marks[0].first, "changed");
  EXPECT_EQ(marks[0].second, "dialog: title &quot;Every kind&quot; -&gt; &quot;All kinds&quot;");
  EXPECT_TRUE(Has(svg,
                  "<rect x=\"871\" y=\"61\" width=\"598\" height=\"378\" fill=\"#00ffff\" "
                  "fill-opacity=\"0\" stroke=\"#00ffff\""))
      << svg;
}

TEST_F(DiffPictures, OverlayDrawsTheRemovedControlDashedOnTheNewScreen) {
  const std::string svg = Draw({"--format=svg", "--overlay"}, "over.svg");
  // The memo at 23,10 35x5 in the dialog: screen columns 28 to 62, rows 12
  // to 16, one row down under the label.
  EXPECT_TRUE(Has(svg,
                  "<rect x=\"281\" y=\"261\" width=\"348\" height=\"98\" fill=\"#ff0000\" "
                  "fill-opacity=\"0\" stroke=\"#ff0000\" stroke-width=\"2\" "
                  "stroke-dasharray=\"5 5\"/>"))
      << svg;
  EXPECT_FALSE(Has(svg, "kinds_before")) << "one screen only";
}

TEST_F(DiffPictures, PngIsDrawnThroughTheConsoleFont) {
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  if (!fs::exists("/usr/share/consolefonts/Unifont-APL8x16.psf.gz")) {
    if (dlgtest::InContinuousIntegration()) FAIL() << "install the Debian package psf-unifont";
    GTEST_SKIP() << "the default font is not installed (Debian package psf-unifont)";
  }
  Draw({"--format=png"}, "change.png");
  const dlgtest::Image image = dlgtest::DecodePng((dir_ / "change.png").string());
  // Two screens of 80 by 25 under a label row, 8 by 16 pixels a cell.
  EXPECT_GE(image.width, 162 * 8);
  EXPECT_EQ(image.height, 26 * 16);
  // The Cancel button's outline at its top left corner, cell (123, 19).
  EXPECT_EQ(image.At(123 * 8, 19 * 16), (dlgtest::Colour{0, 255, 0}));
  EXPECT_EQ(image.At(123 * 8 + 1, 19 * 16 + 1), (dlgtest::Colour{0, 255, 0}));
}

TEST_F(DiffPictures, ReviewPageHoldsThePictureAndTheWords) {
  const std::string page = Draw({"--format=html"}, "review.html");
  EXPECT_TRUE(Has(page, "<h2>before.scp &rarr; after.scp</h2>\n<svg xmlns=")) << page;
  EXPECT_FALSE(Has(page, "<?xml"));
  EXPECT_TRUE(Has(page,
                  "<pre class=\"words\">control 2 (AgeLine, input line): bounds 14,3 10x1 "
                  "-&gt; 16,3 10x1\n"))
      << page;
  EXPECT_EQ(Marks(page).size(), 4U);
}

TEST_F(DiffPictures, NoPictureOverAnInput) {
  const dlgtest::ProgramResult run = dlgtest::RunProgram(
      DLGDIFF_PROGRAM, {"--format=svg", "before.scp", "after.scp", "-o", "after.scp"}, dir_.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(Has(run.err, "after.scp")) << run.err;
  EXPECT_EQ(dlgtest::ReadFileBytes(dir_ / "after.scp"),
            dlgtest::ReadFileBytes(kDataDir + "kinds_after.scp"));
}

TEST_F(DiffPictures, NoPngOntoATerminal) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  dlgtest::RunOptions options;
  options.standardOutput = terminal;
  const dlgtest::ProgramResult run = dlgtest::RunProgram(
      DLGDIFF_PROGRAM, {"--format=png", "before.scp", "after.scp"}, dir_.Path(), options);
  ::close(terminal);
  ::close(master);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "dlgdiff: a PNG is no text for a terminal: name a file with -o FILE\n");
}

// The default font is looked up through the host calls, so a machine
// without it is met on any machine: the run names the package that brings
// it, and writes no picture.
TEST_F(DiffPictures, AMissingFontNamesItsPackage) {
  const dlgtest::ProgramResult run = dlgtest::RunInChild(
      [] {
        const dlgtest::InjectedHostFaults missing(
            {{dlgtest::HostCall::kStat, ENOENT, 1, 1, "/usr/share/consolefonts/"}});
        dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
        return dlg::RunDiff({"--format=png", "before.scp", "after.scp", "-o", "c.png"}, messages);
      },
      dir_.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "dlgdiff: the console font /usr/share/consolefonts/Unifont-APL8x16.psf.gz is not "
            "there: install the Debian package psf-unifont, or draw --format=svg\n");
  EXPECT_FALSE(fs::exists(dir_ / "c.png"));
}

}  // namespace
