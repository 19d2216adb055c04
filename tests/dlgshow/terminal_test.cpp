// dlgshow on a terminal, a pseudo-terminal of a chosen width and TERM,
// COLORTERM and NO_COLOR: the colours of a bitmap as the terminal can show
// them, no colour when NO_COLOR asks, a dialog fitted to a narrow terminal,
// no PNG bytes on the screen, and echoed script bytes shown as glyphs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/dlgshow/image_files.h"
#include "tests/support/program_runner.h"
#include "tests/support/terminal_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ReadFileBytes;
using dlgtest::WriteFileBytes;

const std::string kDataDir = std::string(TEST_DATA_DIR) + "/../screen/data/";

using dlgtest::Terminal;
using dlgtest::TerminalRun;

TerminalRun RunOnTerminal(const std::vector<std::string>& args, const Terminal& terminal,
                          const fs::path& cwd) {
  return dlgtest::RunOnTerminal(DLGSHOW_PROGRAM, args, terminal, cwd);
}

// A bitmap of two pixels in one row: bright red, then a middle grey.
std::string TwoPixelBitmap() {
  std::string bytes = dlgtest::BitmapFile(2, 1);
  bytes[54 + 2] = '\xff';                                      // colour 0: blue, green, red
  bytes[58] = bytes[59] = bytes[60] = static_cast<char>(128);  // colour 1
  bytes[118] = 0x01;                                           // pixels 0 and 1
  return bytes;
}

TEST(TerminalOutput, ABitmapTakesTheColoursTheTerminalShows) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "two.bmp", TwoPixelBitmap());
  struct Case {
    const char* what;
    Terminal terminal;
    std::vector<std::string> options;
    std::string screen;
  };
  const Case cases[] = {
      {"24-bit",
       {100, "xterm", "truecolor", {}},
       {},
       "\x1b[38;2;255;0;0;49m▀\x1b[38;2;128;128;128;49m▀\x1b[0m\n"},
      {"256 colours",
       {100, "xterm-256color", {}, {}},
       {},
       "\x1b[38;5;196;49m▀\x1b[38;5;244;49m▀\x1b[0m\n"},
      {"16 colours", {100, "xterm", {}, {}}, {}, "\x1b[91;49m▀\x1b[90;49m▀\x1b[0m\n"},
      {"NO_COLOR", {100, "xterm", "truecolor", "1"}, {}, ":=\n"},
      {"NO_COLOR empty is not set",
       {100, "xterm", {}, ""},
       {},
       "\x1b[91;49m▀\x1b[90;49m▀\x1b[0m\n"},
      {"NO_COLOR and --color=always",
       {100, "xterm", {}, "1"},
       {"--color=always"},
       "\x1b[91;49m▀\x1b[90;49m▀\x1b[0m\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"two.bmp"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const TerminalRun run = RunOnTerminal(args, c.terminal, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << c.what;
    EXPECT_EQ(run.screen, c.screen) << c.what;
  }
}

// A bitmap wider than the terminal is cut at its edge, one character a
// pixel column, and the run says so.
TEST(TerminalOutput, ABitmapWiderThanTheTerminalIsCut) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "two.bmp", TwoPixelBitmap());
  const TerminalRun fits = RunOnTerminal({"two.bmp"}, {2, "xterm", {}, {}}, dir.Path());
  EXPECT_EQ(fits.exitCode, 0);
  EXPECT_EQ(fits.screen, "\x1b[91;49m▀\x1b[90;49m▀\x1b[0m\n");
  const TerminalRun cut = RunOnTerminal({"two.bmp"}, {1, "xterm", {}, {}}, dir.Path());
  EXPECT_EQ(cut.exitCode, 0);
  EXPECT_EQ(cut.screen,
            "dlgshow: two.bmp: the drawing is 2 columns wide, the terminal 1; cut at its right "
            "edge (-o FILE.png shows it whole)\n\x1b[91;49m▀\x1b[0m\n");
}

// The typed grid's rows `top` to `bottom` - 1, columns from `left` on, at
// most `width` of them, trailing blanks dropped.
std::string GridPart(int left, int top, int bottom, std::size_t width) {
  const std::string grid = ReadFileBytes(kDataDir + "every_kind.txt");
  std::vector<std::u32string> rows;
  std::u32string row;
  for (std::size_t i = 0; i < grid.size();) {
    const auto lead = static_cast<unsigned char>(grid[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) c = c << 6 | (grid[i + k] & 0x3F);
    i += length;
    if (c == U'\n') {
      rows.push_back(row);
      row.clear();
    } else {
      row += c;
    }
  }
  std::string out;
  for (int y = top; y < bottom; ++y) {
    std::u32string part = rows[static_cast<std::size_t>(y)].substr(static_cast<std::size_t>(left));
    part = part.substr(0, width);
    while (!part.empty() && part.back() == U' ') part.pop_back();
    for (const char32_t c : part) {
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    out += '\n';
  }
  return out;
}

// every_kind.scp's dialog: columns 1 to 40, rows 1 to 14 of the screen.
TEST(TerminalOutput, ADialogIsFittedToTheTerminalsWidth) {
  dlgtest::TempDir dir;
  const std::string script = kDataDir + "every_kind.scp";
  const Terminal plain{100, "xterm", {}, "1"};
  const TerminalRun wide = RunOnTerminal({script}, plain, dir.Path());
  EXPECT_EQ(wide.exitCode, 0);
  EXPECT_EQ(wide.screen, ReadFileBytes(kDataDir + "every_kind.txt")) << "NO_COLOR: plain text";

  Terminal narrow = plain;
  narrow.columns = 50;
  const TerminalRun cropped = RunOnTerminal({script}, narrow, dir.Path());
  EXPECT_EQ(cropped.exitCode, 0);
  EXPECT_EQ(cropped.screen, GridPart(1, 1, 15, 40));

  narrow.columns = 30;
  const TerminalRun cut = RunOnTerminal({script}, narrow, dir.Path());
  EXPECT_EQ(cut.exitCode, 0);
  EXPECT_EQ(cut.screen, "dlgshow: " + script +
                            ": the drawing is 40 columns wide, the terminal 30; cut at its right "
                            "edge (-o FILE.png shows it whole)\n" +
                            GridPart(1, 1, 15, 30));

  const TerminalRun coloured = RunOnTerminal({script}, {100, "xterm", {}, {}}, dir.Path());
  EXPECT_NE(coloured.screen.find("\x1b[97;47m"), std::string::npos) << "the frame, white on grey";
}

TEST(TerminalOutput, NoPngGoesToATerminal) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "two.bmp", TwoPixelBitmap());
  const TerminalRun run = RunOnTerminal({"two.bmp", "--format=png"}, {}, dir.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.screen,
            "dlgshow: a PNG is not written to a terminal: give -o FILE.png, or redirect it\n"
            "Try 'dlgshow --help' for more information.\n");
  // Nor by a name that leads to one, of a picture or of a gallery's.
  fs::create_symlink("/dev/tty", dir / "tty.png");
  fs::create_directory(dir / "g");
  fs::create_symlink("/dev/tty", dir / "g" / "two.bmp.png");
  for (const std::string name : {"/dev/stdout", "tty.png", "g/"}) {
    const TerminalRun named =
        RunOnTerminal({"two.bmp", "--format=png", "-o", name}, {}, dir.Path());
    EXPECT_EQ(named.exitCode, 1) << name;
    EXPECT_EQ(named.screen, "dlgshow: cannot write " +
                                (name == "g/" ? std::string("g/two.bmp.png") : name) +
                                ": a PNG is not written to a terminal\n");
  }
}

// The names of a directory's files are no one's to choose: one that would
// set the terminal's title and ring its bell is shown, not sent.
TEST(TerminalOutput, NamesInMessagesAreShownNotSent) {
  dlgtest::TempDir dir;
  fs::create_directory(dir / "in");
  WriteFileBytes(dir / "in" /
                     "a\x1b]0;NAMEPWN\x07"
                     "b.scp",
                 "script1\r\n");
  const TerminalRun run = RunOnTerminal({"in", "--format=svg", "-o", "out/"}, {}, dir.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.screen.starts_with("dlgshow: in/a\\x1B]0;NAMEPWN\\x07b.scp: ")) << run.screen;
  EXPECT_EQ(run.screen.find_first_of("\x1b\x07"), std::string::npos) << run.screen;
}

// The failing line holds ESC (code 27) and BEL (code 7): on a terminal
// they are shown as the display set's glyphs for them, ← and •, never sent.
TEST(TerminalOutput, AnEchoedLineShowsControlBytesAsGlyphs) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "bad.scp", "SCRIPT1\r\n\"demo\" 1 0 \"TDialog\" \"\x1b[31mred\x07");
  const dlgtest::ProgramResult plain =
      dlgtest::RunProgram(DLGSHOW_PROGRAM, {"bad.scp", "-o", "x.txt"}, dir.Path());
  ASSERT_EQ(plain.exitCode, 1);
  ASSERT_NE(plain.err.find("\"\x1b[31mred\x07\n"), std::string::npos) << "raw off a terminal";
  std::string shown = plain.err;
  shown.replace(shown.find('\x1b'), 1, "←");
  shown.replace(shown.find('\x07'), 1, "•");
  const TerminalRun run = RunOnTerminal({"bad.scp", "-o", "x.txt"}, {}, dir.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.screen, shown);
  EXPECT_EQ(run.screen.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.screen.find('\x07'), std::string::npos);
}

// More than 20 inputs with standard error a terminal: the run counts them
// on one line, each count over the last.
TEST(TerminalOutput, ALongRunShowsItsProgress) {
  dlgtest::TempDir dir;
  fs::create_directory(dir / "in");
  const std::string script = ReadFileBytes(kDataDir + "every_kind.scp");
  for (int i = 1; i <= 21; ++i) WriteFileBytes(dir / "in" / (std::to_string(i) + ".scp"), script);
  const TerminalRun run = RunOnTerminal({"in", "--format=svg", "-o", "out/"}, {}, dir.Path());
  EXPECT_EQ(run.exitCode, 0);
  std::string expected;
  for (int i = 1; i <= 21; ++i) expected += "\rdlgshow: " + std::to_string(i) + " of 21";
  EXPECT_EQ(run.screen, expected + "\n");
  EXPECT_EQ(dlgtest::ListDirectory(dir / "out").size(), 22u);
}

}  // namespace
