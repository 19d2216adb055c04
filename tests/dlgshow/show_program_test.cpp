// The dlgshow program as a user runs it: what it writes where, its exit
// codes, and that a failed run leaves no output behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/dlgshow/image_files.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ReadFileBytes;
using dlgtest::RunProgram;
using dlgtest::WriteFileBytes;

// The drawing library's fixtures: the dialog of every kind and its typed grid.
const std::string kDataDir = std::string(TEST_DATA_DIR) + "/../screen/data/";

// Relative names in `args` are meant to resolve in `cwd`, so a test that passes its temporary
// directory finds its outputs there and can list what a run left behind.
dlgtest::ProgramResult Show(const std::vector<std::string>& args, const fs::path& cwd) {
  return RunProgram(DLGSHOW_PROGRAM, args, cwd);
}

// Drops each CR, not just one before an LF: "a\r\nb" becomes "a\nb". It lets the translator's CRLF
// report be compared with dlgshow's LF one.
std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(ShowProgram, WritesTheTypedGridAsText) {
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult run =
      Show({kDataDir + "every_kind.scp", "-o", "grid.txt"}, dir.Path());
  // An ASSERT rather than an EXPECT: after a failed run there may be no grid.txt to read, and the
  // program's own message tells more than a mismatch of bytes.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  // No --format is given, so the text form follows from the name grid.txt.
  EXPECT_EQ(ReadFileBytes(dir / "grid.txt"), ReadFileBytes(kDataDir + "every_kind.txt"));
}

// The check boxes of examples/allkinds.scp: columns 7 to 24 and rows 8 to
// 10 of the screen, shown with one cell of the dialog round them.
TEST(ShowProgram, OneControlIsShownWithTheCellsRoundIt) {
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult run = Show(
      {std::string(TEST_DATA_DIR) + "/../../examples/allkinds.scp", "--control=5"}, dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Rows 8 to 10 with one more on either side make five lines. Rows 7 and 11 are blank and come
  // out as empty lines, hence the leading "\n" and the second one at the end. Column 6, the cell
  // added on the left, is the first of the two blanks before each box.
  EXPECT_EQ(run.out, "\n  [ ] Bold\n  [ ] Italic\n  [ ] Underline\n\n");
}

TEST(ShowProgram, ColoursTheTerminalDrawingOnlyWhenAskedOrOnATerminal) {
  dlgtest::TempDir dir;
  const std::string grid = ReadFileBytes(kDataDir + "every_kind.txt");
  // Standard output is a pipe here, so "auto" means plain.
  EXPECT_EQ(Show({kDataDir + "every_kind"}, dir.Path()).out, grid);
  EXPECT_EQ(Show({"--color=never", kDataDir + "every_kind.scp"}, dir.Path()).out, grid);
  const std::string coloured =
      Show({"--color=always", kDataDir + "every_kind.scp"}, dir.Path()).out;
  // The colour sequence and the corner are sought as one string, so a match elsewhere in the
  // drawing with the same colours but another character does not count.
  EXPECT_NE(coloured.find("\x1b[97;47m\u2554"), std::string::npos) << "frame corner white on grey";
  // A bare --color must mean "always" and must not take the script's name after it as its value.
  // "-o -" and --format=terminal spell out what the run before did by default.
  EXPECT_EQ(
      Show({"--color", kDataDir + "every_kind.scp", "-o", "-", "--format=terminal"}, dir.Path())
          .out,
      coloured);
  // Also shows that "-o -" did not create a file called "-".
  EXPECT_TRUE(dlgtest::ListDirectory(dir.Path()).empty());
}

TEST(ShowProgram, HelpAndVersionGoToStandardOutput) {
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult help = Show({"--help"}, dir.Path());
  EXPECT_EQ(help.exitCode, 0);
  // Just the usage line is fixed here, so the option texts below it can change without touching
  // this test; the version text further down is compared whole.
  EXPECT_TRUE(
      help.out.starts_with("Usage: dlgshow [OPTION]... SCRIPT[.SCP]|PICTURE.BMP|PICTURE.KVX\n"))
      << help.out;
  EXPECT_EQ(help.out.find('\r'), std::string::npos);
  EXPECT_EQ(help.err, "");
  const dlgtest::ProgramResult version = Show({"--version"}, dir.Path());
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "dlgshow 1.0\ndlgtools 2.0.0\n");
}

// An invalid script gets its name and the error in one line, then the
// translator's report word for word, on standard error with LF line ends.
TEST(ShowProgram, AnInvalidScriptGetsTheTranslatorsReport) {
  // The first member labels failures, but "far along its line" is also compared in the loop to
  // choose extra checks: renaming it in one place alone would silently skip them.
  const std::pair<const char*, std::string> scripts[] = {
      {"wrong header", "script1\r\n\"x\" 1 0\r\n"},
      {"first item not the dialog", "SCRIPT1\r\n\"x\" 1\r\n  1\r\n"},
      {"unexpected end", "SCRIPT1\r\n\"x\" 1 0 \"TDialog\" \"PDialog\" 1 2\r\n"},
      // Stopped in column 41, past the end of the 29 characters of the error:
      // the caret follows the error's text on its line.
      {"far along its line",
       "SCRIPT1\r\n\"x\" 1 0 \"TDialog\" \"PDialog\"\r\n" + std::string(40, ' ') + "x\r\n"},
  };
  for (const auto& [what, text] : scripts) {
    dlgtest::TempDir dir;
    WriteFileBytes(dir / "bad.scp", text);
    // The reference is made afresh by running the translator on the same bytes, so the wording of
    // its reports is not copied here.
    const dlgtest::ProgramResult translated =
        RunProgram(DLGWEAVE_PROGRAM, {"bad", "out"}, dir.Path());
    ASSERT_EQ(translated.exitCode, 1) << what;
    // An output that already exists, to prove that a failed run neither replaces nor empties it.
    WriteFileBytes(dir / "old.svg", "kept");
    const dlgtest::ProgramResult shown = Show({"bad.scp", "-o", "old.svg"}, dir.Path());
    EXPECT_EQ(shown.exitCode, 1) << what;
    EXPECT_EQ(shown.out, "") << what;
    const std::string report = WithoutCarriageReturns(translated.out);
    // One line ("File is not a valid script file") stands alone; a report
    // with an echoed line is told in one line first: its last line without
    // the caret, which stands before or after the error's text.
    std::string error = report.substr(report.find_last_of('\n', report.size() - 2) + 1);
    // `error` starts as the report's last line: the search begins at size - 2 to pass over the
    // final LF, and when no earlier LF exists npos + 1 wraps to 0, which takes the whole report.
    // The blanks that place the caret go here.
    error = error.substr(error.find_first_not_of(' '));
    error.erase(error.starts_with('^') ? 0 : error.size() - 2, 1);
    // `error` keeps its LF, so the full report starts on a line of its own after the summary.
    const std::string expected = report.find('^') == std::string::npos
                                     ? "dlgshow: bad.scp: " + report
                                     : "dlgshow: bad.scp: " + error + report;
    // 11 blanks and 29 characters of text put the caret in column 41, right under the "x" that
    // follows 40 blanks.
    if (std::string(what) == "far along its line") {
      EXPECT_EQ(error, "Line 3 Error, Number expected\n");
      EXPECT_TRUE(report.ends_with(std::string(11, ' ') + "Line 3 Error, Number expected^\n"));
    }
    EXPECT_EQ(shown.err, expected) << what;
    EXPECT_NE(shown.err, "") << what;
    EXPECT_EQ(ReadFileBytes(dir / "old.svg"), "kept") << what;
    // The listing also rules out a leftover temporary and an out.SRC from the translator's failed
    // run.
    EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), (std::vector<std::string>{"bad.scp", "old.svg"}))
        << what;
  }
}

// In the table below, exit code 2 marks a command line that is refused, and its message ends with
// the --help hint; code 1 marks a run that failed on its files or their contents, without the
// hint.
struct BadRun {
  const char* what;
  std::vector<std::string> args;
  int exitCode;
  // The whole of standard error, compared exactly.
  std::string err;
};

TEST(ShowProgram, BadInputsSayWhatFailedAndLeaveNoOutput) {
  const std::string tryHelp = "Try 'dlgshow --help' for more information.\n";
  // The names used here are the fixtures the loop creates, and some rows need a file to be absent:
  // "deep" has a .bmp but no script, and pic.gif is never made, so its extension is refused
  // without the file existing.
  const BadRun runs[] = {
      {"refused bitmap",
       {"deep.bmp", "-o", "out.png"},
       1,
       "dlgshow: deep.bmp: Can't read deep.bmp,Not 4 bits per pixel.\n"},
      {"not a bitmap",
       {"text.kvx", "-o", "out.png"},
       1,
       "dlgshow: text.kvx: text.kvx,Not standard .BMP file.\n"},
      {"no pixels",
       {"flat.bmp", "-o", "out.png"},
       1,
       "dlgshow: flat.bmp: The bitmap has no pixels to show.\n"},
      {"missing script",
       {"none.scp", "-o", "out.svg"},
       1,
       "dlgshow: none.scp: No such file or directory\n"},
      {"missing, extension added",
       {"none", "-o", "out.svg"},
       1,
       "dlgshow: none.scp: No such file or directory\n"},
      {"missing, a bitmap of that name",
       {"deep", "-o", "out.svg"},
       1,
       "dlgshow: deep: no script deep.scp or deep.SCP; there is deep.bmp "
       "(name it with its extension)\n"},
      {"a directory named like a bitmap",
       {"folder.bmp", "-o", "out.png"},
       2,
       "dlgshow: several inputs or a directory are drawn into a directory: give -o DIR/\n" +
           tryHelp},
      {"unknown extension",
       {"pic.gif", "-o", "out.png"},
       2,
       "dlgshow: unknown extension '.gif' of 'pic.gif' (a script is .SCP, a bitmap .BMP or "
       ".KVX)\n" +
           tryHelp},
      {"output form unknown",
       {"good.scp", "-o", "out.gif"},
       2,
       "dlgshow: cannot tell the form of 'out.gif' (name it .svg, .txt, .png or DIR/, or give "
       "--format)\n" +
           tryHelp},
      {"a bitmap as SVG",
       {"good.bmp", "-o", "out.svg"},
       2,
       "dlgshow: a bitmap is shown as PNG, text or on the terminal, not as SVG\n" + tryHelp},
      {"converted twice",
       {"good.kvx", "--converted", "-o", "out.png"},
       2,
       "dlgshow: --converted is for a .BMP bitmap\n" + tryHelp},
      {"control number past the last",
       {"good.scp", "--control=16", "-o", "out.svg"},
       1,
       "dlgshow: good.scp: there is no control 16 (it has 15)\n"},
      {"control outside the dialog",
       {"good.scp", "--control=14", "-o", "out.svg"},
       1,
       "dlgshow: good.scp: control 14 lies outside its dialog or the screen\n"},
      {"a control of a bitmap",
       {"good.bmp", "--control=1", "-o", "out.png"},
       2,
       "dlgshow: --control is for a script\n" + tryHelp},
      {"nothing named", {"-o", "out.svg"}, 2, "dlgshow: no script or bitmap named\n" + tryHelp},
      {"output directory missing",
       {"good.scp", "-o", "nowhere/out.svg"},
       1,
       "dlgshow: cannot write nowhere/out.svg: No such file or directory\n"},
      {"output is a directory",
       {"good.scp", "-o", "taken.svg"},
       1,
       "dlgshow: cannot write taken.svg: Is a directory\n"},
      {"output is the shown bitmap",
       {"good.bmp", "--format=png", "-o", "good.bmp"},
       1,
       "dlgshow: cannot write good.bmp: it is the file being shown\n"},
  };
  for (const BadRun& run : runs) {
    // Built anew for each row, so nothing one run does can reach the next.
    dlgtest::TempDir dir;
    WriteFileBytes(dir / "deep.bmp", dlgtest::BitmapFile(2, 1, 8));
    WriteFileBytes(dir / "good.bmp", dlgtest::BitmapFile(2, 1));
    WriteFileBytes(dir / "good.kvx", dlgtest::BitmapFile(2, 1));
    std::string flat = dlgtest::BitmapFile(2, 1);
    // Offset 22 is the low byte of the height in a BMP header; the height was 1, so clearing it
    // gives 0.
    flat[22] = 0;  // no rows
    WriteFileBytes(dir / "flat.bmp", flat);
    WriteFileBytes(dir / "text.kvx", "not a bitmap at all");
    // Copied under a short name so that the messages can be written out in the table. The rows for
    // controls 14 and 16 depend on this script having 15 controls, the 14th out of view.
    WriteFileBytes(dir / "good.scp", ReadFileBytes(kDataDir + "every_kind.scp"));
    fs::create_directory(dir / "taken.svg");
    fs::create_directory(dir / "folder.bmp");
    // Taken after the last fixture and just before the run, so a name added or lost, a temporary's
    // too, shows as a difference.
    const std::vector<std::string> before = dlgtest::ListDirectory(dir.Path());

    const dlgtest::ProgramResult result = Show(run.args, dir.Path());
    EXPECT_EQ(result.exitCode, run.exitCode) << run.what;
    EXPECT_EQ(result.err, run.err) << run.what;
    EXPECT_EQ(result.out, "") << run.what;
    EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), before) << run.what;
    // Nothing may be put inside the directory that stands in the output's place either.
    EXPECT_TRUE(fs::is_empty(dir / "taken.svg")) << run.what;
  }
}

TEST(ShowProgram, AFullStandardOutputIsAFailure) {
  dlgtest::TempDir dir;
  // The shell is there to redirect standard output to /dev/full, where writes fail for want of
  // space. exec puts dlgshow in the shell's place, so the exit code is its own, and standard error
  // is still captured. The inner quotes keep paths with blanks whole.
  const dlgtest::ProgramResult result =
      RunProgram("/bin/sh",
                 {"-c", std::string("exec \"") + DLGSHOW_PROGRAM + "\" \"" + kDataDir +
                            "every_kind.scp\" >/dev/full"},
                 dir.Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "dlgshow: cannot write standard output: No space left on device\n");
}

}  // namespace
