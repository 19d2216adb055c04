// dlgdiff on a terminal: the bytes of a name or a script line that would act
// on it (set its title, ring its bell, clear it) are shown as escapes, in
// the words on standard output and in the reports on standard error; in a
// pipe, where scripts and git read them, they stay exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/designer/designer_fixtures.h"
#include "tests/support/program_runner.h"
#include "tests/support/terminal_runner.h"

namespace {

using dlgtest::WriteFileBytes;

// A title query, the bell, a single-byte CSI and an erase of the screen:
// twelve bytes, shown in twenty-one columns.
constexpr const char* kActing = "\x1b]0;PWN\x07\x9b[2J";
constexpr const char* kShown = "\\x1B]0;PWN\\x07\\x9B[2J";

std::string Button(const std::string& name, const std::string& title) {
  return dlgtest::ControlTokens(1, "PButton", name, 15, 6, 25, 8, "\"cmOK\" \"" + title + "\" 0 1");
}

// `text` with each @ made `with`.
std::string Put(std::string text, const std::string& with) {
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    text.replace(at, 1, with);
    at += with.size();
  }
  return text;
}

TEST(DiffOnATerminal, NamesAndScriptBytesAreShownNotSent) {
  dlgtest::TempDir dir;
  const std::string name = std::string("Ok") + kActing;
  WriteFileBytes(dir / "old.scp", dlgtest::ScriptWith(Button(name, "OK")));
  WriteFileBytes(dir / "new.scp", dlgtest::ScriptWith(Button(name, "Accept")));
  WriteFileBytes(dir / "bad.scp", std::string("SCRIPT1\r\n\"") + kActing + "\" x\r\n");
  const struct {
    const char* what;
    std::vector<std::string> args;  // each @ the acting bytes
    int exitCode;
    std::string out;  // in a pipe, each @ the acting bytes
    std::string err;
    int caretShift;  // the blanks the terminal's caret line gains
  } cases[] = {
      {"a variable name in the words",
       {"old.scp", "new.scp"},
       1,
       "control 1 (Ok@, button): title \"OK\" -> \"Accept\"\n",
       "",
       0},
      {"a path in git's header",
       {"f@.scp", "old.scp", "1111111", "100644", "new.scp", "2222222", "100644"},
       0,
       "dlgdiff a/f@.scp b/f@.scp\ncontrol 1 (Ok@, button): title \"OK\" -> \"Accept\"\n",
       "",
       0},
      {"a file name in a message",
       {"old.scp", "m@.scp"},
       2,
       "",
       "dlgdiff: m@.scp: No such file or directory\n",
       0},
      // The caret stands under the x, after fifteen bytes; on the terminal
      // the three escaped bytes among them take three columns more each.
      {"an echoed script line",
       {"bad.scp", "old.scp"},
       2,
       "",
       "dlgdiff: bad.scp:\n\"@\" x\n               ^Line 2 Error, Number expected\n",
       9},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(Put(arg, kActing));
    const dlgtest::ProgramResult piped = dlgtest::RunProgram(DLGDIFF_PROGRAM, args, dir.Path());
    EXPECT_EQ(piped.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(piped.out, Put(c.out, kActing)) << c.what;
    EXPECT_EQ(piped.err, Put(c.err, kActing)) << c.what;

    std::string shown = Put(c.out + c.err, kShown);
    if (c.caretShift > 0) shown.insert(shown.rfind('\n', shown.find('^')) + 1, c.caretShift, ' ');
    const dlgtest::TerminalRun terminal =
        dlgtest::RunOnTerminal(DLGDIFF_PROGRAM, args, {}, dir.Path());
    EXPECT_EQ(terminal.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(terminal.screen, shown) << c.what;
  }
}

}  // namespace
