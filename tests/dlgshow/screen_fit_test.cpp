// Where the dialog lies on the screen: wholly on it, partly or wholly off
// it, and what --crop and --screen make of each; a reader that closes the
// pipe early; names used as the host spells them.
#include <gtest/gtest.h>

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

// A dialog at `bounds` with close icon and title "T", and no controls.
std::string DialogAt(const std::string& bounds) {
  return "SCRIPT1\r\n\"t\" 1 0 \"TDialog\" \"PDialog\" " + bounds +
         " 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"Dialog\" 2 5 \"Make\" \"\" "
         "\"T\"\r\n"
         "-1\r\n";
}

TEST(ScreenFit, ADialogOffTheScreenIsReportedWithTheOptionsThatShowIt) {
  struct Case {
    const char* what;
    std::string bounds;
    std::vector<std::string> options;
    int exitCode;
    std::string err;
  };
  const std::string where = "dlgshow: s.scp: the dialog at ";
  const Case cases[] = {
      {"on the screen", "0 0 10 3", {}, 0, ""},
      {"filling the screen", "0 0 80 25", {}, 0, ""},
      {"partly, right and below",
       "70 22 90 28",
       {},
       0,
       where + "70,22 to 90,28 lies partly outside the 80x25 screen; --crop shows it, or "
               "--screen=90x28\n"},
      {"partly, left and above",
       "-5 -1 5 3",
       {},
       0,
       where + "-5,-1 to 5,3 lies partly outside the 80x25 screen; --crop shows it\n"},
      {"partly, on a larger screen",
       "70 22 90 28",
       {"--screen=85x25"},
       0,
       where + "70,22 to 90,28 lies partly outside the 85x25 screen; --crop shows it, or "
               "--screen=90x28\n"},
      {"wholly",
       "100 30 120 36",
       {},
       3,
       where + "100,30 to 120,36 lies wholly outside the 80x25 screen; --crop shows it, or "
               "--screen=120x36\n"},
      {"wholly, beyond the largest screen",
       "300 0 310 5",
       {},
       3,
       where + "300,0 to 310,5 lies wholly outside the 80x25 screen; --crop shows it\n"},
      {"wholly, on the screen it asks for", "100 30 120 36", {"--screen=120x36"}, 0, ""},
      {"wholly, cropped", "100 30 120 36", {"--crop"}, 0, ""},
      // Right of left and bottom above top: no cell anywhere to show.
      {"no cells",
       "68 28 15 41",
       {},
       3,
       where + "68,28 to 15,41 has no cells; the screen is drawn without it\n"},
  };
  for (const Case& c : cases) {
    dlgtest::TempDir dir;
    WriteFileBytes(dir / "s.scp", DialogAt(c.bounds));
    std::vector<std::string> args = {"s.scp", "-o", "s.txt"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const dlgtest::ProgramResult run = RunProgram(DLGSHOW_PROGRAM, args, dir.Path());
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_TRUE(fs::exists(dir / "s.txt")) << c.what << ": the picture is written in any case";
  }
}

// Cropped to a dialog of no cells there is nothing to draw: a failure.
TEST(ScreenFit, CropOfADialogWithoutCellsFails) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "s.scp", DialogAt("68 28 15 41"));
  const dlgtest::ProgramResult run =
      RunProgram(DLGSHOW_PROGRAM, {"s.scp", "--crop", "-o", "s.txt"}, dir.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "dlgshow: s.scp: the dialog at 68,28 to 15,41 has no cells\n");
  EXPECT_FALSE(fs::exists(dir / "s.txt"));
}

TEST(ScreenFit, CropShowsTheDialogAloneWhereverItLies) {
  const std::string frame =
      "╔═[■]═══ T ════════╗\n"
      "║                  ║\n"
      "╚══════════════════╝\n";
  for (const char* bounds : {"100 30 120 33", "-40 -20 -20 -17", "3 4 23 7"}) {
    dlgtest::TempDir dir;
    WriteFileBytes(dir / "s.scp", DialogAt(bounds));
    const dlgtest::ProgramResult run =
        RunProgram(DLGSHOW_PROGRAM, {"s.scp", "--crop", "-o", "s.txt"}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << bounds << ": " << run.err;
    EXPECT_EQ(ReadFileBytes(dir / "s.txt"), frame) << bounds;
  }
}

TEST(ScreenFit, AReaderThatStopsEarlyEndsTheRunQuietly) {
  dlgtest::TempDir dir;
  // 360 by 360 pixels: far more half blocks than a pipe holds.
  std::string bitmap = dlgtest::BitmapFile(360, 360);
  for (std::size_t i = 118; i < bitmap.size(); ++i) bitmap[i] = static_cast<char>(i * 7);
  WriteFileBytes(dir / "big.bmp", bitmap);
  const dlgtest::ProgramResult run = RunProgram(
      "/bin/sh",
      {"-c", std::string("{ \"") + DLGSHOW_PROGRAM +
                 "\" big.bmp --color=always 2>err.txt; echo $? >rc.txt; } | head -c 10 >/dev/null"},
      dir.Path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir / "err.txt"), "");
  EXPECT_EQ(ReadFileBytes(dir / "rc.txt"), "141\n") << "as a program SIGPIPE ends";
}

// Names are this host's: a backslash is part of the name, and the case of
// the letters is the file's own.
TEST(ScreenFit, InputNamesAreUsedAsTyped) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "back\\slash.scp", DialogAt("0 0 20 3"));
  const dlgtest::ProgramResult backslash =
      RunProgram(DLGSHOW_PROGRAM, {"back\\slash.scp", "-o", "a.txt"}, dir.Path());
  EXPECT_EQ(backslash.exitCode, 0) << backslash.err;
  WriteFileBytes(dir / "Upper.SCP", DialogAt("0 0 20 3"));
  const dlgtest::ProgramResult wrongCase =
      RunProgram(DLGSHOW_PROGRAM, {"upper.scp", "-o", "b.txt"}, dir.Path());
  EXPECT_EQ(wrongCase.exitCode, 1);
  EXPECT_EQ(wrongCase.err, "dlgshow: upper.scp: No such file or directory\n");
  // Without extension, the script's own spelling of it is found.
  const dlgtest::ProgramResult bare =
      RunProgram(DLGSHOW_PROGRAM, {"Upper", "-o", "c.txt"}, dir.Path());
  EXPECT_EQ(bare.exitCode, 0) << bare.err;
}

// An output name is a host name too: no DOS reading of it replaces an
// unrelated file that differs in case, and a backslash is a character of
// the name, not a separator.
TEST(ScreenFit, OutputNamesAreUsedAsTyped) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "s.scp", DialogAt("0 0 20 3"));
  WriteFileBytes(dir / "Report.TXT", "unrelated");
  fs::create_directory(dir / "sub");
  for (const std::string output : {"report.txt", "sub\\x.txt"}) {
    const dlgtest::ProgramResult run =
        RunProgram(DLGSHOW_PROGRAM, {"s.scp", "-o", output}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << output << ": " << run.err;
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(ReadFileBytes(dir / "Report.TXT"), "unrelated");
  EXPECT_TRUE(fs::is_empty(dir / "sub"));
  EXPECT_EQ(dlgtest::ListDirectory(dir.Path()),
            (std::vector<std::string>{"Report.TXT", "report.txt", "s.scp", "sub", "sub\\x.txt"}));
}

}  // namespace
