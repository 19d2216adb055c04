// The translator as a build script meets it: exact console bytes, exit
// codes, and which files exist afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/package_version.h"
#include "tests/support/fifo_input.h"
#include "tests/support/program_runner.h"
#include "tests/support/shared_texts.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::kOneButtonScript;
using dlgtest::kOneButtonSource;
using dlgtest::ListDirectory;
using dlgtest::ProgramResult;
using dlgtest::ReadFileBytes;
using dlgtest::TempDir;
using dlgtest::WriteFileBytes;
using Names = std::vector<std::string>;

// The whole usage text as a wrong argument count prints it, byte for byte. Each line ends in CR LF
// here, so the --help test spells out its own LF text instead of reusing this constant.
const std::string kUsage =
    "Usage:  DLGWEAVE v2.03 <script filename> <source filename> [error filename]\r\n"
    "     Generates Morvane source code from Panelwright script files.\r\n";

// The same dialog whose button is followed by a kind-3 and a kind-7 control.
std::string WithUnsupportedKinds() {
  // Relies on the shared script ending in exactly "-1\r\n". Those four bytes are cut off so that
  // further controls can follow, and the second appended line puts the marker back. If the shared
  // script ended in any other way, the cut would damage its last control.
  std::string text = kOneButtonScript;
  text.resize(text.size() - 4);  // drop the end marker
  // The stretch both records share: ten numbers and eight empty strings. Each record puts its kind
  // and two class names before it, then the variable name and the fields of its own kind after it.
  const std::string common = " 0 0 0 0 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" ";
  text += "3 \"TColorText\" \"PColorText\"" + common + "\"Control\" 31 \"Hi\"\r\n";
  // The kinds stand in the order 3, 7, and the tests expect TColorText before TSpinner in the
  // message, so swapping these lines changes the expected bytes.
  text += "7 \"TSpinner\" \"PSpinner\"" + common + "\"Control\" \"\" 1 2 3 4\r\n-1\r\n";
  return text;
}

// Runs the program with `dir` as its directory. Relative names in `args` are therefore looked up
// and created there, and a listing of `dir` shows what a run left behind.
ProgramResult Dlgweave(const TempDir& dir, const std::vector<std::string>& args) {
  return dlgtest::RunProgram(DLGWEAVE_PROGRAM, args, dir.Path());
}

TEST(TranslatorProgram, ShowsUsageForFewerThanTwoArguments) {
  // Covers both counts below two, none and one. Each gets a fresh directory, so a file left by the
  // first run cannot hide in the second.
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"demo"}}) {
    TempDir dir;
    const ProgramResult result = Dlgweave(dir, args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, kUsage);
    EXPECT_TRUE(ListDirectory(dir.Path()).empty());
  }
}

// --help and --version end their lines with LF alone; the usage text after
// a wrong argument count keeps CR LF.
TEST(TranslatorProgram, HelpAndVersionOnlyAsTheSoleArgument) {
  TempDir dir;
  ProgramResult result = Dlgweave(dir, {"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "Usage:  DLGWEAVE v2.03 <script filename> <source filename> [error filename]\n"
            "     Generates Morvane source code from Panelwright script files.\n");
  result = Dlgweave(dir, {"--version"});
  EXPECT_EQ(result.exitCode, 0);
  // DLGTOOLS_VERSION has to be a string literal, because it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(result.out, "DLGWEAVE 2.03\ndlgtools " DLGTOOLS_VERSION "\n");
  // Beside other arguments they are ordinary names.
  result = Dlgweave(dir, {"--help", "out"});
  EXPECT_EQ(result.exitCode, 1);
  // "--help" is taken as a script name without an extension, so .SCP is appended before the
  // search. The message has no line end, unlike the script errors.
  EXPECT_EQ(result.out, "Can't find --help.SCP");
  EXPECT_TRUE(ListDirectory(dir.Path()).empty());
}

TEST(TranslatorProgram, TranslatesACleanScriptSilently) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButtonScript);
  const ProgramResult result = Dlgweave(dir, {"demo", "out"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  // The script is found although the appended extension is upper case and the file's is lower
  // case. A source that does not exist yet is created as typed plus ".SRC", which gives the mixed
  // spelling out.SRC.
  EXPECT_EQ(ListDirectory(dir.Path()), (Names{"demo.scp", "out.SRC"}));
}

TEST(TranslatorProgram, FindsNamesIgnoringCaseAndReplacesMatchingFiles) {
  TempDir dir;
  fs::create_directory(dir / "work");
  WriteFileBytes(dir / "work" / "demo.scp", kOneButtonScript);
  WriteFileBytes(dir / "work" / "out.src", "old contents");
  // One name uses a backslash and the other a slash, and both must reach the directory "work". The
  // letter case differs in the directory as well as in the file name.
  const ProgramResult result = Dlgweave(dir, {"WORK\\DEMO", "Work/OUT"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  // The existing file keeps its own spelling. A second entry such as OUT.SRC would mean that the
  // match ignoring case had failed for the output.
  EXPECT_EQ(ListDirectory(dir / "work"), (Names{"demo.scp", "out.src"}));
  EXPECT_EQ(ReadFileBytes(dir / "work" / "out.src"), kOneButtonSource);
}

TEST(TranslatorProgram, ReportsFilesThatCannotBeOpened) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {"missing script", {"NONE", "OUT"}, "Can't find NONE.SCP"},
      {"script in a missing directory",
       {"nodir\\DEMO", "OUT"},
       "I/O Error 3 in file nodir\\DEMO.SCP"},
      {"script named like a directory", {"sub.scp", "OUT"}, "I/O Error 5 in file sub.scp"},
      {"source in a missing directory",
       {"demo", "nodir\\OUT"},
       "I/O Error 3 in file nodir\\OUT.SRC"},
      {"source below a file", {"demo", "demo.scp\\OUT"}, "I/O Error 3 in file demo.scp\\OUT.SRC"},
      {"source named like a directory", {"demo", "sub.src"}, "I/O Error 5 in file sub.src"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFileBytes(dir / "demo.scp", kOneButtonScript);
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
  // The listing sorts by byte value, so upper-case OUT.SRC comes before bad.scp.
  EXPECT_EQ(ListDirectory(dir.Path()), (Names{"OUT.SRC", "bad.scp"}));
}

// Line numbers are counted on past the 16-bit limits, never wrapped.
TEST(TranslatorProgram, ReportsLineNumbersPastSixteenBits) {
  // 32768 is one more than a signed 16-bit number can hold, and 65537 would wrap to 1 in an
  // unsigned one.
  for (const int line : {32768, 65537}) {
    TempDir dir;
    std::string text = "SCRIPT1\r\n";
    for (int blank = 2; blank < line; ++blank) text += "\r\n";
    WriteFileBytes(dir / "long.scp", text + "z\r\n");
    const ProgramResult result = Dlgweave(dir, {"long", "out"});
    EXPECT_EQ(result.exitCode, 1) << line;
    EXPECT_EQ(result.out,
              "z\r\n^Line " + std::to_string(line) + " Error, Quoted string expected\r\n");
  }
}

TEST(TranslatorProgram, InvalidHeaderIsOneLine) {
  TempDir dir;
  // The header is compared with its letter case, unlike file names, so "script1" is refused. The
  // message carries no line number and no caret.
  WriteFileBytes(dir / "demo.scp", "script1\r\n");
  const ProgramResult result = Dlgweave(dir, {"demo", "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "File is not a valid script file\r\n");
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"demo.scp"});
}

TEST(TranslatorProgram, ErrorFileReceivesEveryMessage) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButtonScript);
  WriteFileBytes(dir / "mixed.scp", WithUnsupportedKinds());
  WriteFileBytes(dir / "errors.txt", "stale");

  // The three runs share one error file. Each comparison is with the whole content, so a run that
  // appended instead of starting afresh would fail the next check.
  ProgramResult result = Dlgweave(dir, {"demo", "out", "errors.txt"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFileBytes(dir / "errors.txt"), "");  // emptied, even with nothing to say

  result = Dlgweave(dir, {"missing", "out", "errors.txt"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFileBytes(dir / "errors.txt"), "Can't find missing.SCP");

  // The first run already created out.SRC, so its presence would prove nothing here. The next test
  // checks it in a directory of its own.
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
  // Exit code 1 goes together with a written source: the unsupported kinds are reported, but the
  // translation is still carried through. Every name in the list is followed by ", ", the last one
  // too.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out,
            "Translating Script File to Morvane Ver2.0 source code.\r\n"
            "UNSUPPORTED OBJECTS: TColorText, TSpinner, \r\n");
  EXPECT_TRUE(fs::exists(dir / "out.SRC"));
}

// A name that names nothing is a path not found too, as DOS finds it.
TEST(TranslatorProgram, ErrorFileThatCannotBeCreatedEndsWithItsCode) {
  for (const std::string name : {"nodir/errors.txt", ""}) {
    TempDir dir;
    WriteFileBytes(dir / "demo.scp", kOneButtonScript);
    const ProgramResult result = Dlgweave(dir, {"demo", "out", name});
    EXPECT_EQ(result.exitCode, 3) << name;
    EXPECT_EQ(result.out, "") << name;
    EXPECT_EQ(result.err, "Runtime error 3: cannot create " + name + "\r\n");
    EXPECT_EQ(ListDirectory(dir.Path()), Names{"demo.scp"}) << name;
  }
}

TEST(TranslatorProgram, FullDiskForTheSourceEndsWithTheWriteFault) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kOneButtonScript);
  WriteFileBytes(dir / "mixed.scp", WithUnsupportedKinds());
  // /dev/full can be opened, but each write to it fails for lack of space. The fault therefore
  // shows while the source is written, not when it is opened.
  fs::create_symlink("/dev/full", dir / "out.SRC");
  // "mixed" would normally end with exit code 1 and the list of unsupported kinds. The write fault
  // must win over that result.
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
  // /dev/zero delivers NUL bytes and no line end, so a reader that waited for the end of the line
  // would not come back.
  fs::create_symlink("/dev/zero", dir / "zero.scp");
  const ProgramResult result = Dlgweave(dir, {"zero", "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "File is not a valid script file\r\n");
  EXPECT_FALSE(fs::exists(dir / "out.SRC"));
}

TEST(TranslatorProgram, FullDiskForTheErrorFileEndsWithTheWriteFault) {
  TempDir dir;
  // With nothing after the header the script is faulty, which gives the run a message to put into
  // the error file. Failing to write it turns the usual exit code 1 into 101.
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
  std::string text = kOneButtonScript.substr(0, kOneButtonScript.size() - 4);
  const std::string bar =
      "13 \"\" \"\" 0 0 0 0 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\"\r\n";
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
  const ProgramResult result = dlgtest::BreakWhileReading(DLGWEAVE_PROGRAM, {"slow", "out"}, dir,
                                                          "slow.scp", "SCRIPT1\r\n\"demo\" ");
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_FALSE(fs::exists(dir / "out.SRC"));
}

// Standard output is a pipe nobody reads: the usage text cannot be written,
// which is a failed write (101), not a death by signal.
TEST(TranslatorProgram, BrokenPipeOnStandardOutputIsAWriteFault) {
  int ends[2];
  // The read end is closed before the fork, so neither process holds a reader. A copy left open in
  // the child would let the write succeed.
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // Without arguments the program prints its usage text, which is the write that must fail. Should
  // execl fail, the child ends with 127 and the last check reports it.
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
  // A default SIGPIPE would kill the child, and WEXITSTATUS has a meaning only after a normal
  // exit, so this is asserted first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 101);
}

// True once the process `pid` waits in poll (as /proc shows its current
// call), false when it ends first or has not come to poll in thirty
// seconds (a hung run fails the test instead of hanging the suite).
bool WaitUntilPolling(int pid) {
  const std::string where = "/proc/" + std::to_string(pid) + "/syscall";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream call(where);
    std::string number;
    call >> number;  // "running" while it runs
#ifdef SYS_poll
    if (number == std::to_string(SYS_poll)) return true;
#endif
    if (number == std::to_string(SYS_ppoll)) return true;
    siginfo_t ended = {};
    if (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Standard output is a non-blocking pipe, full when the run starts: the
// message waits until the reader makes room, instead of failing with 101.
TEST(TranslatorProgram, NonBlockingStandardOutputIsWaitedFor) {
  TempDir dir;
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
  std::string filler;
  const std::string block(4096, '.');
  // Writes until the pipe refuses more. `filler` records exactly what went in, to be told apart
  // from the program's message later.
  for (ssize_t put; (put = ::write(ends[1], block.data(), block.size())) > 0;) {
    filler.append(block, 0, static_cast<std::size_t>(put));
  }
  dlgtest::RunOptions options;
  options.standardOutput = ends[1];
  dlgtest::RunningProgram running =
      dlgtest::StartProgram(DLGWEAVE_PROGRAM, {"none", "out"}, dir.Path(), options);
  ::close(ends[1]);
  // The pipe must not be drained before the program is seen waiting. Otherwise the message could
  // find room at once and the test would pass without any wait.
  ASSERT_TRUE(WaitUntilPolling(running.pid));
  // Makes reading block again. The two ends have separate status flags, so the program's end stays
  // non-blocking.
  ASSERT_EQ(::fcntl(ends[0], F_SETFL, 0), 0);
  std::string out;
  char chunk[8192];
  // Ends at end of file, which comes because this process has closed its own write end and the
  // program closes the other by exiting.
  for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;) {
    out.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(ends[0]);
  // Waiting comes after the reading, since the program cannot finish while its message has no
  // room.
  const ProgramResult result = dlgtest::WaitProgram(running);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "");
  // Must stop the test on failure: with less output than `filler`, the substr below would throw.
  ASSERT_TRUE(out.starts_with(filler)) << out.size() << " bytes";
  EXPECT_EQ(out.substr(filler.size()), "Can't find none.SCP");
  EXPECT_TRUE(ListDirectory(dir.Path()).empty());
}

}  // namespace
