// The dlgdiff program as a user runs it: its words, its exit codes as diff
// gives them, its reports of what is no script, and the merged file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/designer/designer_fixtures.h"
#include "tests/support/program_runner.h"

namespace {

using dlgtest::ControlTokens;
using dlgtest::ReadFileBytes;
using dlgtest::ScriptWith;
using dlgtest::WriteFileBytes;

// The program runs inside the test's own directory, so arguments can be bare file names, and
// messages that repeat a name hold no path that changes from run to run.
dlgtest::ProgramResult Diff(const std::vector<std::string>& args, const dlgtest::TempDir& dir) {
  return dlgtest::RunProgram(DLGDIFF_PROGRAM, args, dir.Path());
}

// The second corner comes from the first: left 15 gives 15,6 to 25,8, which the program words as
// "15,6 10x2". The title goes between quotes as it stands, so it must hold no quote of its own.
// Results can be joined with + to put several buttons in one script.
std::string Button(const std::string& name, int left, const std::string& title) {
  return ControlTokens(1, "PButton", name, left, 6, left + 10, 8, "\"cmOK\" \"" + title + "\" 0 1");
}

// Runs a table of command lines over one set of files and compares exit code, output and errors
// whole, so any change of wording in the program must be made here too.
TEST(DiffProgram, ExitCodesAndWords) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "old.scp", ScriptWith(Button("OkButton", 15, "OK")));
  WriteFileBytes(dir / "new.scp", ScriptWith(Button("OkButton", 15, "Accept")));
  // The same records laid out otherwise.
  WriteFileBytes(dir / "relaid.scp", ScriptWith(ControlTokens(1, "PButton", "OkButton", 15, 6, 25,
                                                              8, "\"cmOK\"\r\n\"OK\" 00 1")));
  WriteFileBytes(dir / "text.txt", "hello\r\n");
  // Starts as a script but stops after its third line, so the error quotes that line and sets the
  // caret just past its 11 characters. text.txt is refused as no script at all, without a place.
  WriteFileBytes(dir / "cut.scp", "SCRIPT1\r\n\"x\" 1\r\n0 \"TDialog\"\r\n");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
  };
  // The same pair, old.scp and new.scp, exits 1 when named directly and 0 in git's form, while an
  // unreadable script gives 2 in both. /dev/null on one side stands for a script that is new or
  // deleted.
  const std::vector<Case> cases = {
      {{"old.scp", "new.scp"}, 1, "control 1 (OkButton, button): title \"OK\" -> \"Accept\"\n", ""},
      {{"old.scp", "relaid.scp"}, 0, "", ""},
      {{"old.scp", "text.txt"}, 2, "", "dlgdiff: text.txt: File is not a valid script file\n"},
      {{"cut.scp", "old.scp"},
       2,
       "",
       "dlgdiff: cut.scp:\n0 \"TDialog\"\n           ^Line 3 Error, Unexpected end of file\n"},
      {{"old.scp", "missing.scp"}, 2, "", "dlgdiff: missing.scp: No such file or directory\n"},
      {{"old.scp"},
       2,
       "",
       "dlgdiff: two scripts to compare are needed: OLD NEW\n"
       "Try 'dlgdiff --help' for more information.\n"},
      // git's seven arguments: the changes told exit 0, for git goes on
      // only then.
      {{"form.scp", "old.scp", "1111111", "100644", "new.scp", "2222222", "100644"},
       0,
       "dlgdiff a/form.scp b/form.scp\n"
       "control 1 (OkButton, button): title \"OK\" -> \"Accept\"\n",
       ""},
      {{"form.scp", "old.scp", "1111111", "100644", "relaid.scp", "2222222", "100644"}, 0, "", ""},
      {{"form.scp", "/dev/null", "0000000", "100644", "new.scp", "2222222", "100644"},
       0,
       "dlgdiff a/form.scp b/form.scp\nnew script, 1 control\n",
       ""},
      {{"form.scp", "old.scp", "1111111", "100644", "/dev/null", "0000000", "100644"},
       0,
       "dlgdiff a/form.scp b/form.scp\ndeleted script, 1 control\n",
       ""},
      {{"form.scp", "old.scp", "1111111", "100644", "text.txt", "2222222", "100644"},
       2,
       "",
       "dlgdiff: text.txt: File is not a valid script file\n"},
      {{"--merge", "old.scp", "new.scp"},
       2,
       "",
       "dlgdiff: --merge takes three scripts: BASE OURS THEIRS\n"
       "Try 'dlgdiff --help' for more information.\n"},
  };
  // The rows can share one directory because none of them names an output file, and the --merge
  // row is refused for its missing third script.
  for (const Case& c : cases) {
    const dlgtest::ProgramResult run = Diff(c.args, dir);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << run.err;
    EXPECT_EQ(run.out, c.out) << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.args[0];
  }
}

TEST(DiffProgram, WordsGoToTheFileNamedAndNeverOverAnInput) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "old.scp", ScriptWith(Button("OkButton", 15, "OK")));
  WriteFileBytes(dir / "new.scp", ScriptWith(Button("OkButton", 16, "OK")));
  const dlgtest::ProgramResult run = Diff({"old.scp", "new.scp", "-o", "words.txt"}, dir);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFileBytes(dir / "words.txt"),
            "control 1 (OkButton, button): bounds 15,6 10x2 -> 16,6 10x2\n");
  // Read before the run that names an input as its output, so that the refusal is shown to leave
  // the bytes as they were.
  const std::string old = ReadFileBytes(dir / "old.scp");
  EXPECT_EQ(Diff({"old.scp", "new.scp", "-o", "old.scp"}, dir).exitCode, 2);
  EXPECT_EQ(ReadFileBytes(dir / "old.scp"), old);
}

TEST(DiffProgram, TextconvListsEachItemUnderItsHeading) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "one.scp", ScriptWith(Button("OkButton", 15, "OK")));
  const dlgtest::ProgramResult run = Diff({"--textconv", "one.scp"}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Only the start, one control's heading with its first fields, and the end are pinned; the lines
  // between them are free to change.
  EXPECT_TRUE(
      run.out.starts_with("script\n  leading text \"demo\"\n  leading number 1\ndialog\n"
                          "  typeName \"TDialog\"\n"))
      << run.out;
  EXPECT_NE(run.out.find("\ncontrol (OkButton, button)\n  typeName \"T\"\n  className \"PButton\"\n"
                         "  bounds 15,6 10x2\n"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(
      run.out.ends_with("  title \"OK\"\n  command 0\n  buttonFlags 1 (bfDefault)\nend\n"
                        "  end marker -1\n"))
      << run.out;
}

// Both sides retitle the same button, which is a conflict: ours stays in the file and the exit
// code is 1. The button only theirs adds is taken without one.
TEST(DiffProgram, MergeWritesAWholeScriptAndListsTheConflicts) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "base.scp", ScriptWith(Button("OkButton", 15, "OK")));
  WriteFileBytes(dir / "ours.scp", ScriptWith(Button("OkButton", 15, "Yes")));
  WriteFileBytes(dir / "theirs.scp",
                 ScriptWith(Button("OkButton", 15, "No") + Button("HelpButton", 30, "Help")));
  // With -o the result goes elsewhere and ours.scp stays whole, which the driver run below needs
  // as its input.
  const dlgtest::ProgramResult run =
      Diff({"--merge", "base.scp", "ours.scp", "theirs.scp", "-o", "out.scp"}, dir);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.out,
            "conflict: control 1 (OkButton, button): title base \"OK\", ours \"Yes\", theirs "
            "\"No\"\n");
  EXPECT_EQ(run.err, "");
  // Ours' title, theirs' new button, in the canonical layout.
  EXPECT_EQ(ReadFileBytes(dir / "out.scp"),
            ScriptWith(Button("OkButton", 15, "Yes") + Button("HelpButton", 30, "Help")));

  // As git's merge driver: no -o, the result in place of ours.
  const dlgtest::ProgramResult driver =
      Diff({"--merge", "base.scp", "ours.scp", "theirs.scp"}, dir);
  EXPECT_EQ(driver.exitCode, 1) << driver.err;
  // That run replaced ours.scp, so it has to come last; from the same three inputs it must give
  // the same bytes as out.scp.
  EXPECT_EQ(ReadFileBytes(dir / "ours.scp"), ReadFileBytes(dir / "out.scp"));
}

}  // namespace
