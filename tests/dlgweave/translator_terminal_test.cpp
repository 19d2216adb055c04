// The translators on a terminal: the bytes of a script or a name that would
// act on it (set its title, ring its bell, clear it) are shown as escapes;
// in a file or a pipe, where build scripts compare them, they stay exact.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_runner.h"
#include "tests/support/terminal_runner.h"

namespace {

using dlgtest::ReadFileBytes;
using dlgtest::RunOnTerminal;
using dlgtest::TempDir;
using dlgtest::WriteFileBytes;

// A title query, the bell, a single-byte CSI and an erase of the screen.
constexpr const char* kActing = "\x1b]0;PWN\x07\x9b[2J";
constexpr const char* kShown = "\\x1B]0;PWN\\x07\\x9B[2J";

// examples/unsupp.scp with the class name of its first unsupported control
// holding the acting bytes.
std::string UnsupportedNamedSo() {
  std::string script = ReadFileBytes(std::string(TEST_DATA_DIR) + "/../../examples/unsupp.scp");
  script.replace(script.find("\"TColourText\""), 13, std::string("\"T") + kActing + "\"");
  return script;
}

TEST(TranslatorOnATerminal, EchoedScriptBytesAreShownNotSent) {
  TempDir dir;
  WriteFileBytes(dir / "bad.scp", std::string("SCRIPT1\r\nx") + kActing + "\r\n");
  WriteFileBytes(dir / "odd.scp", UnsupportedNamedSo());
  const struct {
    const char* what;
    const char* script;
    std::string report;  // as in a file; `kActing` stands at any @
  } cases[] = {
      {"a script error's echoed line", "bad", "x@\r\n^Line 2 Error, Quoted string expected\r\n"},
      // The caret under the x, the eighth byte: on the terminal ESC shows
      // as four, so three more blanks lead the caret line there.
      {"a caret behind an escape", "late",
       "\"\x1b[2J\" x\r\n       ^Line 2 Error, Number expected\r\n"},
      {"the unsupported list", "odd",
       "Translating Script File to Morvane Ver2.0 source code.\r\n"
       "UNSUPPORTED OBJECTS: T@, TNumberDial, \r\n"},
  };
  WriteFileBytes(dir / "late.scp", "SCRIPT1\r\n\"\x1b[2J\" x\r\n");
  for (const auto& c : cases) {
    std::string raw = c.report;
    std::string shown = c.report;
    if (const std::size_t at = raw.find('@'); at != std::string::npos) {
      raw.replace(at, 1, kActing);
      shown.replace(at, 1, kShown);
    } else {
      shown.replace(shown.find('\x1b'), 1, "\\x1B");
      shown.insert(shown.find('^'), 3, ' ');
    }
    const dlgtest::TerminalRun terminal =
        RunOnTerminal(DLGWEAVE_PROGRAM, {c.script, "out"}, {}, dir.Path());
    EXPECT_EQ(terminal.exitCode, 1) << c.what;
    EXPECT_EQ(terminal.screen, shown) << c.what;
    const dlgtest::ProgramResult piped =
        dlgtest::RunProgram(DLGWEAVE_PROGRAM, {c.script, "out"}, dir.Path());
    EXPECT_EQ(piped.out, raw) << c.what;
    const dlgtest::TerminalRun toFile =
        RunOnTerminal(DLGWEAVE_PROGRAM, {c.script, "out", "errors.txt"}, {}, dir.Path());
    EXPECT_EQ(toFile.screen, "") << c.what;
    EXPECT_EQ(ReadFileBytes(dir / "errors.txt"), raw) << c.what;
  }
}

// The names the programs put in their messages and reports, typed or not.
TEST(TranslatorOnATerminal, NamesInMessagesAreShownNotSent) {
  TempDir dir;
  const std::string name = std::string("a") + kActing;
  const std::string shownName = std::string("a") + kShown;
  const dlgtest::TerminalRun missing =
      RunOnTerminal(DLGWEAVE_PROGRAM, {name + ".scp", "out"}, {}, dir.Path());
  EXPECT_EQ(missing.screen, "Can't find " + shownName + ".scp");
  const dlgtest::TerminalRun errorFile =
      RunOnTerminal(DLGWEAVE_PROGRAM, {"x", "out", "no/" + name}, {}, dir.Path());
  EXPECT_EQ(errorFile.exitCode, 3);
  EXPECT_EQ(errorFile.screen, "Runtime error 3: cannot create no/" + shownName + "\r\n");
  const dlgtest::TerminalRun bitmap =
      RunOnTerminal(PALSHIFT_PROGRAM, {name + ".bmp"}, {}, dir.Path());
  // The name as built, its extension the upper-case default.
  EXPECT_NE(bitmap.screen.find("Can't open file " + shownName + ".BMP\r\n"), std::string::npos)
      << bitmap.screen;
  for (const std::string& screen : {missing.screen, errorFile.screen, bitmap.screen}) {
    EXPECT_EQ(screen.find_first_of("\x1b\x07\x9b"), std::string::npos) << screen;
  }
}

}  // namespace
