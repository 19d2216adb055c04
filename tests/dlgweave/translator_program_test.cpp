// The translator as a build script meets it: exact console bytes, exit
// codes, and which files exist afterwards.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ListDirectory;
using dlgtest::ProgramResult;
using dlgtest::ReadFileBytes;
using dlgtest::TempDir;
using dlgtest::WriteFileBytes;
using Names = std::vector<std::string>;

const std::string kUsage =
    "Usage:  DLGWEAVE v2.03 <script filename> <source filename> [error filename]\r\n"
    "     Generates Morvane source code from Panelwright script files.\r\n";

// The dialog with one button, one token group per line.
const std::string kOneButton =
    "SCRIPT1\r\n\"demo\" 1\r\n0\r\n\"TDialog\" \"PDialog\"\r\n10 2 50 12\r\n0 0 0 0 0 0\r\n"
    "\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"Dialog\"\r\n2 5 \"MakeDialog\" \"\" \"Sample\"\r\n"
    "1\r\n\"TButton\" \"PButton\"\r\n15 6 25 8\r\n0 0 0 0 0 0\r\n"
    "\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"Control\"\r\n\"cmOK\" \"OK\" 0 1\r\n-1\r\n";

// The same dialog whose button is followed by a kind-3 and a kind-7 control.
std::string WithUnsupportedKinds() {
  std::string text = kOneButton;
  text.resize(text.size() - 4);  // drop the end marker
  const std::string common = " 0 0 0 0 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" ";
  text += "3 \"TColorText\" \"PColorText\"" + common + "\"Control\" 31 \"Hi\"\r\n";
  text += "7 \"TSpinner\" \"PSpinner\"" + common + "\"Control\" \"\" 1 2 3 4\r\n-1\r\n";
  return text;
}

ProgramResult Dlgweave(const TempDir& dir, const std::vector<std::string>& args) {
  return dlgtest::RunProgram(DLGWEAVE_PROGRAM, args, dir.Path());
}

TEST(TranslatorProgram, ShowsUsageForFewerThanTwoArguments) {
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"demo"}}) {
    TempDir dir;
    const ProgramResult result = Dlgweave(dir, args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, kUsage);
    EXPECT_TRUE(ListDirectory(dir.Path()).empty());
  }
}

TEST(TranslatorProgram, HelpAndVersionOnlyAsTheSoleArgument) {
  TempDir dir;
  ProgramResult result = Dlgweave(dir, {"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, kUsage);
  result = Dlgweave(dir, {"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "DLGWEAVE 2.03\r\n");
  // Beside other arguments they are ordinary names.
  result = Dlgweave(dir, {"--help", "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Can't find --help.SCP");
  EXPECT_TRUE(ListDirectory(dir.Path()).empty());
}

TEST(TranslatorProgram, TranslatesACleanScriptSilently) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButton);
  const ProgramResult result = Dlgweave(dir, {"demo", "out"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ListDirectory(dir.Path()), (Names{"demo.scp", "out.SRC"}));
}

TEST(TranslatorProgram, FindsNamesIgnoringCaseAndReplacesMatchingFiles) {
  TempDir dir;
  fs::create_directory(dir / "work");
  WriteFileBytes(dir / "work" / "demo.scp", kOneButton);
  WriteFileBytes(dir / "work" / "out.src", "old contents");
  const ProgramResult result = Dlgweave(dir, {"WORK\\DEMO", "Work/OUT"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_EQ(ListDirectory(dir / "work"), (Names{"demo.scp", "out.src"}));
  EXPECT_NE(ReadFileBytes(dir / "work" / "out.src"), "old contents");
}

TEST(TranslatorProgram, ReportsFilesThatCannotBeOpened) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {"missing script", {"NONE", "OUT"}, "Can't find NONE.SCP"},
      {"script in a missing directory", {"nodir\\DEMO", "OUT"}, "I/O Error 3 in file nodir\\DEMO.SCP"},
      {"script named like a directory", {"sub.scp", "OUT"}, "I/O Error 5 in file sub.scp"},
      {"source in a missing directory", {"demo", "nodir\\OUT"}, "I/O Error 3 in file nodir\\OUT.SRC"},
      {"source below a file", {"demo", "demo.scp\\OUT"}, "I/O Error 3 in file demo.scp\\OUT.SRC"},
      {"source named like a directory", {"demo", "sub.src"}, "I/O Error 5 in file sub.src"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFileBytes(dir / "demo.scp", kOneButton);
    fs::create_directory(dir / "sub.scp");
    fs::create_directory(dir / "sub.src");
    const ProgramResult result = Dlgweave(dir, c.args);
    EXPECT_EQ(result.exitCode, 1) << c.what;
    EXPECT_EQ(result.out, c.out) << c.what;
    EXPECT_EQ(ListDirectory(dir.Path()), (Names{"demo.scp", "sub.scp", "sub.src"})) << c.what;
  }
}

TEST(TranslatorProgram, ScriptErrorLeavesAnExistingSourceUntouched) {
  TempDir dir;
  WriteFileBytes(dir / "bad.scp", "SCRIPT1\r\n\"demo\" 1\r\n1\r\n");
  WriteFileBytes(dir / "OUT.SRC", "keep me");
  const ProgramResult result = Dlgweave(dir, {"bad", "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "1\r\n ^Line 3 Error, First item is not TDialog type\r\n");
  EXPECT_EQ(ReadFileBytes(dir / "OUT.SRC"), "keep me");
  EXPECT_EQ(ListDirectory(dir.Path()), (Names{"OUT.SRC", "bad.scp"}));
}

TEST(TranslatorProgram, InvalidHeaderIsOneLine) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", "script1\r\n");
  const ProgramResult result = Dlgweave(dir, {"demo", "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "File is not a valid script file\r\n");
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"demo.scp"});
}

TEST(TranslatorProgram, ErrorFileReceivesEveryMessage) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButton);
  WriteFileBytes(dir / "mixed.scp", WithUnsupportedKinds());
  WriteFileBytes(dir / "errors.txt", "stale");

  ProgramResult result = Dlgweave(dir, {"demo", "out", "errors.txt"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFileBytes(dir / "errors.txt"), "");  // emptied, even with nothing to say

  result = Dlgweave(dir, {"missing", "out", "errors.txt"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFileBytes(dir / "errors.txt"), "Can't find missing.SCP");

  result = Dlgweave(dir, {"mixed", "out", "errors.txt"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFileBytes(dir / "errors.txt"),
            "Translating Script File to Morvane Ver2.0 source code.\r\n"
            "UNSUPPORTED OBJECTS: TColorText, TSpinner, \r\n");
}

TEST(TranslatorProgram, ListsUnsupportedKindsAfterWritingTheSource) {
  TempDir dir;
  WriteFileBytes(dir / "mixed.scp", WithUnsupportedKinds());
  const ProgramResult result = Dlgweave(dir, {"mixed", "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out,
            "Translating Script File to Morvane Ver2.0 source code.\r\n"
            "UNSUPPORTED OBJECTS: TColorText, TSpinner, \r\n");
  EXPECT_TRUE(fs::exists(dir / "out.SRC"));
}

TEST(TranslatorProgram, SourceNamedLikeTheScriptReplacesIt) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButton);
  const ProgramResult result = Dlgweave(dir, {"demo", "demo.scp"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"demo.scp"});
  EXPECT_NE(ReadFileBytes(dir / "demo.scp"), kOneButton);
}

TEST(TranslatorProgram, ErrorFileThatCannotBeCreatedEndsWithItsCode) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButton);
  const ProgramResult result = Dlgweave(dir, {"demo", "out", "nodir/errors.txt"});
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Runtime error 3: cannot create nodir/errors.txt\r\n");
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"demo.scp"});
}

TEST(TranslatorProgram, FullDiskForTheSourceEndsWithTheWriteFault) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButton);
  WriteFileBytes(dir / "mixed.scp", WithUnsupportedKinds());
  fs::create_symlink("/dev/full", dir / "out.SRC");
  for (const char* script : {"demo", "mixed"}) {
    const ProgramResult result = Dlgweave(dir, {script, "out"});
    EXPECT_EQ(result.exitCode, 101) << script;
    EXPECT_EQ(result.out, "") << script;  // never the unsupported-objects lines
    EXPECT_EQ(result.err, "Runtime error 101: cannot write out.SRC\r\n") << script;
  }
}

// A first line that never ends (/dev/zero) cannot be the header: the run
// refuses it once 255 characters are read, without reading on.
TEST(TranslatorProgram, EndlessFirstLineFailsTheHeaderCheckAtOnce) {
  TempDir dir;
  fs::create_symlink("/dev/zero", dir / "zero.scp");
  const ProgramResult result = Dlgweave(dir, {"zero", "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "File is not a valid script file\r\n");
  EXPECT_FALSE(fs::exists(dir / "out.SRC"));
}

TEST(TranslatorProgram, FullDiskForTheErrorFileEndsWithTheWriteFault) {
  TempDir dir;
  WriteFileBytes(dir / "bad.scp", "SCRIPT1\r\n");
  fs::create_symlink("/dev/full", dir / "errors.txt");
  const ProgramResult result = Dlgweave(dir, {"bad", "out", "errors.txt"});
  EXPECT_EQ(result.exitCode, 101);
  EXPECT_EQ(result.err, "Runtime error 101: cannot write errors.txt\r\n");
  EXPECT_FALSE(fs::exists(dir / "out.SRC"));
}

// Hundreds of thousands of minimal controls need far more memory than the
// lowered address-space limit grants. (Sanitizers cannot run under such a
// limit: test names with AddressSpaceLimit are left out of those builds.)
TEST(TranslatorProgram, OutOfMemoryUnderAddressSpaceLimit) {
  TempDir dir;
  std::string text = kOneButton.substr(0, kOneButton.size() - 4);
  const std::string bar = "13 \"\" \"\" 0 0 0 0 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\"\r\n";
  text.reserve(text.size() + bar.size() * 600000);
  for (int i = 0; i < 600000; ++i) text += bar;
  text += "-1\r\n";
  WriteFileBytes(dir / "huge.scp", text);
  WriteFileBytes(dir / "OUT.SRC", "keep me");
  dlgtest::RunOptions options;
  options.addressSpaceLimit = 12ull << 20;
  const ProgramResult result =
      dlgtest::RunProgram(DLGWEAVE_PROGRAM, {"huge", "out"}, dir.Path(), options);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "Out of memory\r\n");
  EXPECT_EQ(ReadFileBytes(dir / "OUT.SRC"), "keep me");
}

// A script that stalls after its header (a FIFO nobody writes more to):
// the keyboard break ends the run with 255 and no source file.
TEST(TranslatorProgram, KeyboardBreakWhileLoading) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "slow.scp").c_str(), 0600), 0);
  dlgtest::RunningProgram running =
      dlgtest::StartProgram(DLGWEAVE_PROGRAM, {"slow", "out"}, dir.Path());
  // Opening the write end waits until the program has opened the script,
  // so its break handler is in place by then.
  const int fifo = ::open((dir / "slow.scp").c_str(), O_WRONLY);
  ASSERT_GE(fifo, 0);
  ASSERT_EQ(::write(fifo, "SCRIPT1\r\n\"demo\" ", 16), 16);
  ::usleep(100000);
  ::kill(running.pid, SIGINT);
  const ProgramResult result = dlgtest::WaitProgram(running);
  ::close(fifo);
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_FALSE(fs::exists(dir / "out.SRC"));
}

// Standard output is a pipe nobody reads: the usage text cannot be written,
// which is a failed write (101), not a death by signal.
TEST(TranslatorProgram, BrokenPipeOnStandardOutputIsAWriteFault) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::execl(DLGWEAVE_PROGRAM, DLGWEAVE_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 101);
}

}  // namespace
