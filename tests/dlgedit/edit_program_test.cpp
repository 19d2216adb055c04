// The dlgedit program as a build script or a user runs it without a
// terminal: --help, --version, the command line's mistakes, --check, and a
// script the translator rejects.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/package_version.h"
#include "tests/support/program_runner.h"
#include "tests/support/terminal_runner.h"

namespace dlgtest {
namespace {

// Runs the dlgedit program in a temporary directory and checks its exit code, its output and, in
// several tests, the files left behind. A test first writes the scripts it needs into the
// directory, then Edit starts the program there. Exit code 0 stands for help, version or a check
// without problems, 1 for problems found or a rejected script outside --check, and 2 for a run
// that could not do what was asked.
const std::string kExamples = std::string(TEST_DATA_DIR) + "/../../examples/";

ProgramResult Edit(const std::vector<std::string>& args, const TempDir& dir) {
  return RunProgram(DLGEDIT_PROGRAM, args, dir.Path());
}

TEST(DlgeditProgram, HelpAndVersionGoToStandardOutput) {
  TempDir dir;
  const ProgramResult version = Edit({"--version"}, dir);
  EXPECT_EQ(version.exitCode, 0);
  // The version macro must be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.out, "dlgedit 1.0\ndlgtools " DLGTOOLS_VERSION "\n");
  const ProgramResult help = Edit({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: dlgedit [OPTION] SCRIPT[.SCP]\n")) << help.out;
  EXPECT_EQ(help.err, "");
}

TEST(DlgeditProgram, ACommandLineItCannotUseEndsWithTwo) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "dlgedit: no script named\n"},
      {{"--check"}, "dlgedit: no script named\n"},
      {{"--frob", "DEMO"}, "dlgedit: unknown option '--frob'\n"},
      {{"ONE", "TWO"}, "dlgedit: one script at a time ('ONE', then 'TWO')\n"},
  };
  for (const auto& c : cases) {
    // A new directory per case, so the empty listing below shows that this very run created no
    // file.
    TempDir dir;
    const ProgramResult run = Edit(c.args, dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, std::string(c.message) + "Try 'dlgedit --help' for more information.\n");
    EXPECT_TRUE(ListDirectory(dir.Path()).empty());
  }
}

TEST(DlgeditProgram, CheckPrintsTheProblemsAndSaysByItsExitCode) {
  TempDir dir;
  // Upper-case names matter where the file system tells case apart: the program adds .SCP in
  // capitals, as the message for NOPE shows.
  WriteFileBytes(dir / "ALLKINDS.SCP", ReadFileBytes(kExamples + "allkinds.scp"));
  WriteFileBytes(dir / "UNSUPP.SCP", ReadFileBytes(kExamples + "unsupp.scp"));
  WriteFileBytes(dir / "TEXT.SCP", "hello\r\n");

  // The name is completed as the translator completes it.
  const ProgramResult clean = Edit({"--check", "ALLKINDS"}, dir);
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.out + clean.err, "");

  // A kind 3 and a kind 7 control: two problems, one line each.
  const ProgramResult problems = Edit({"UNSUPP.SCP", "--check"}, dir);
  EXPECT_EQ(problems.exitCode, 1);
  const std::string& out = problems.out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_TRUE(out.starts_with("UNSUPP.SCP: ")) << out;
  // The leading line break makes this match the second line, as the first has none before it.
  EXPECT_NE(out.find("\nUNSUPP.SCP: "), std::string::npos) << out;

  const ProgramResult missing = Edit({"--check", "NOPE"}, dir);
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "Can't find NOPE.SCP\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "NOPE.SCP"));

  // Under --check a rejected script gives 2, which keeps it apart from the 1 for problems found.
  const ProgramResult noScript = Edit({"--check", "TEXT.SCP"}, dir);
  EXPECT_EQ(noScript.exitCode, 2);
  EXPECT_EQ(noScript.err,
            "File is not a valid script file\n"
            "dlgedit: TEXT.SCP is not opened: the translator rejects it; the file is left as it "
            "is\n");
}

TEST(DlgeditProgram, AScriptTheTranslatorRejectsIsReportedAsItReportsItAndLeftAlone) {
  TempDir dir;
  // The third line has a 5 where a quoted string is expected. The six characters before it put the
  // caret after six spaces, right under the 5.
  const std::string broken = "SCRIPT1\r\n\"x\" 1\r\n0 \"a\" 5 zz\r\n";
  WriteFileBytes(dir / "BAD.SCP", broken);
  const ProgramResult run = Edit({"BAD"}, dir);
  EXPECT_EQ(run.exitCode, 1);
  // The echoed line, the caret under the column where reading stopped, the
  // line number and the reason, then the file named.
  EXPECT_EQ(run.err,
            "0 \"a\" 5 zz\n"
            "      ^Line 3 Error, Quoted string expected\n"
            "dlgedit: BAD.SCP is not opened: the translator rejects it; the file is left as it "
            "is\n");
  EXPECT_EQ(ReadFileBytes(dir / "BAD.SCP"), broken);
  // The exact listing also rules out a backup or recovery file beside the script.
  EXPECT_EQ(ListDirectory(dir.Path()), std::vector<std::string>{"BAD.SCP"});
}

// On a terminal neither the echoed line of a rejected script nor a
// problem's text may act on it: the C0 and C1 controls among their bytes
// (a title query, the bell, a one-byte CSI) are shown as escapes.
TEST(DlgeditProgram, ScriptBytesOnATerminalAreShownNotSent) {
  TempDir dir;
  WriteFileBytes(dir / "BAD.SCP", "SCRIPT1\r\nx\x1b]0;PWN\x07\x9b[2J\r\n");
  std::string odd = ReadFileBytes(kExamples + "unsupp.scp");
  // The first control's variable name, which its problem names.
  odd.replace(odd.find("\"Control\""), 9, "\"C\x9b[2J\"");
  WriteFileBytes(dir / "ODD.SCP", odd);

  const dlgtest::TerminalRun rejected =
      dlgtest::RunOnTerminal(DLGEDIT_PROGRAM, {"BAD"}, {}, dir.Path());
  EXPECT_EQ(rejected.exitCode, 1);
  EXPECT_EQ(rejected.screen,
            "x\\x1B]0;PWN\\x07\\x9B[2J\n"
            "^Line 2 Error, Quoted string expected\n"
            "dlgedit: BAD.SCP is not opened: the translator rejects it; the file is left as it "
            "is\n");
  const dlgtest::TerminalRun checked =
      dlgtest::RunOnTerminal(DLGEDIT_PROGRAM, {"--check", "ODD"}, {}, dir.Path());
  EXPECT_EQ(checked.exitCode, 1);
  EXPECT_NE(checked.screen.find("control 1 C\\x9B[2J"), std::string::npos) << checked.screen;
  EXPECT_EQ(checked.screen.find('\x9b'), std::string::npos) << checked.screen;
}

TEST(DlgeditProgram, WithoutATerminalOnlyCheckRuns) {
  TempDir dir;
  // A bundled script, so that the refusal comes from the lack of a terminal. The rejected script
  // above gets its own message under the same conditions, so the script is read before the
  // terminal is asked for.
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
  const ProgramResult run = Edit({"DEMO"}, dir);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "dlgedit: the editor needs a terminal (--check works without one)\n"
            "Try 'dlgedit --help' for more information.\n");
}

// Neither a FIFO (which would wait for a writer) nor a device (which never
// ends) is read: each is refused at once, by what it is.
TEST(DlgeditProgram, NoFifoOrDeviceIsRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "F.SCP").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "Z.SCP");
  const struct {
    const char* name;
    const char* what;
  } cases[] = {{"F.SCP", "it is a FIFO"}, {"Z.SCP", "it is a device"}};
  for (const auto& c : cases) {
    for (const bool check : {true, false}) {
      std::vector<std::string> args = {c.name};
      if (check) args.insert(args.begin(), "--check");
      const ProgramResult run = Edit(args, dir);
      EXPECT_EQ(run.exitCode, check ? 2 : 1) << c.name;
      EXPECT_EQ(run.err, "dlgedit: " + std::string(c.name) + " is not opened: " + c.what +
                             "; the file is left as it is\n");
    }
  }
}

}  // namespace
}  // namespace dlgtest
