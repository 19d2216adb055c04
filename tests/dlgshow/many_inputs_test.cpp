// Many inputs in one run: a directory of scripts and bitmaps, and files
// named one by one, drawn into an output directory with an index.html; an
// input that fails is listed with its message and does not stop the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ReadFileBytes;
using dlgtest::RunProgram;
using dlgtest::WriteFileBytes;

const std::string kExamplesDir = std::string(TEST_DATA_DIR) + "/../../examples/";
const std::string kDataDir = std::string(TEST_DATA_DIR) + "/../screen/data/";

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ManyInputs, ADirectoryGivesAPictureEachAndAnIndexThatNamesTheFailure) {
  dlgtest::TempDir dir;
  fs::create_directory(dir / "in");
  WriteFileBytes(dir / "in" / "kinds.scp", ReadFileBytes(kDataDir + "every_kind.scp"));
  WriteFileBytes(dir / "in" / "ONE.SCP", ReadFileBytes(kExamplesDir + "one_btn.scp"));
  WriteFileBytes(dir / "in" / "bars12.Bmp", ReadFileBytes(kExamplesDir + "bars12.bmp"));
  WriteFileBytes(dir / "in" / "bröken.scp", "SCRIPT1\r\n\"x\" 1 0 \"TDialog\" \"a<b&c");
  WriteFileBytes(dir / "in" / "notes.txt", "not a picture");
  fs::create_directory(dir / "in" / "sub.scp");

  const dlgtest::ProgramResult run =
      RunProgram(DLGSHOW_PROGRAM, {"in", "--format=svg", "-o", "out/"}, dir.Path());
  EXPECT_EQ(run.exitCode, 1) << "one input failed";
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Has(run.err, "dlgshow: in/bröken.scp: Line 2 Error, Unexpected end of file\n"))
      << run.err;
  // Scripts as SVG; a bitmap has no SVG form and is a PNG in any case.
  EXPECT_EQ(
      dlgtest::ListDirectory(dir / "out"),
      (std::vector<std::string>{"ONE.SCP.svg", "bars12.Bmp.png", "index.html", "kinds.scp.svg"}));
  EXPECT_EQ(ReadFileBytes(dir / "out" / "bars12.Bmp.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_TRUE(Has(ReadFileBytes(dir / "out" / "kinds.scp.svg"), "<svg "));

  const std::string index = ReadFileBytes(dir / "out" / "index.html");
  EXPECT_TRUE(Has(index, "<p>4 inputs, 1 failed.</p>")) << index;
  EXPECT_TRUE(Has(index,
                  "<h2>in/kinds.scp</h2>\n<p>&ldquo;Kinds&rdquo;, 15 controls</p>\n"
                  "<img src=\"kinds.scp.svg\" alt=\"in/kinds.scp\">"))
      << index;
  EXPECT_TRUE(Has(index, "<h2>in/bars12.Bmp</h2>\n<img src=\"bars12.Bmp.png\""));
  EXPECT_TRUE(Has(index,
                  "<section class=\"failed\">\n<h2>in/bröken.scp</h2>\n<pre>in/bröken.scp: "
                  "Line 2 Error, Unexpected end of file\n&quot;x&quot; 1 0 &quot;TDialog&quot; "
                  "&quot;a&lt;b&amp;c\n"))
      << index;
  EXPECT_FALSE(Has(index, "notes.txt"));
  EXPECT_FALSE(Has(index, "sub.scp"));
}

TEST(ManyInputs, FilesNamedOneByOneAreDrawnAsPngByDefault) {
  dlgtest::TempDir dir;
  fs::create_directory(dir / "a");
  fs::create_directory(dir / "b");
  WriteFileBytes(dir / "a" / "same.scp", ReadFileBytes(kExamplesDir + "one_btn.scp"));
  WriteFileBytes(dir / "b" / "same.scp", ReadFileBytes(kExamplesDir + "one_btn.scp"));
  fs::create_directory(dir / "out");
  const dlgtest::ProgramResult run = RunProgram(
      DLGSHOW_PROGRAM, {"a/same.scp", "b/same.scp", "missing.bmp", "-o", "out"}, dir.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "dlgshow: missing.bmp: No such file or directory\n");
  // Two inputs of one name get pictures of two names.
  EXPECT_EQ(dlgtest::ListDirectory(dir / "out"),
            (std::vector<std::string>{"index.html", "same.scp-2.png", "same.scp.png"}));
  const std::string index = ReadFileBytes(dir / "out" / "index.html");
  EXPECT_TRUE(Has(index, "<h2>missing.bmp</h2>\n<pre>missing.bmp: No such file or directory\n"));
}

TEST(ManyInputs, SeveralInputsNeedAnOutputDirectory) {
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult run = RunProgram(DLGSHOW_PROGRAM, {"a.scp", "b.scp"}, dir.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "dlgshow: several inputs or a directory are drawn into a directory: give -o DIR/\n"
            "Try 'dlgshow --help' for more information.\n");
}

// Each control of the SVG is a group a browser names on hover; control 14
// of every_kind.scp lies outside its dialog and has none.
TEST(ManyInputs, EachControlOfAnSvgIsAGroupWithATitle) {
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult run =
      RunProgram(DLGSHOW_PROGRAM, {kDataDir + "every_kind.scp", "-o", "k.svg"}, dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string svg = ReadFileBytes(dir / "k.svg");
  EXPECT_TRUE(Has(svg,
                  "<g id=\"control-1\"><title>control 1: static text, PStaticText, "
                  "Control</title><rect x=\"30\" y=\"40\" width=\"180\" height=\"40\""))
      << svg;
  EXPECT_TRUE(Has(svg,
                  "<g id=\"control-15\"><title>control 15: static text, PStaticText, "
                  "Control</title>"));
  // A kind the library lacks says so, under the table of kinds' name for it.
  EXPECT_TRUE(Has(svg, "<title>control 13: numeric control (unsupported), PDial, Control</title>"));
  EXPECT_FALSE(Has(svg, "id=\"control-14\""));
  std::size_t groups = 0;
  for (std::size_t at = 0; (at = svg.find("<g id=\"control-", at)) != std::string::npos; ++at) {
    ++groups;
  }
  EXPECT_EQ(groups, 14u);
}

}  // namespace
