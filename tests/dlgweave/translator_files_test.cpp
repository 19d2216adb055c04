// The translator's files on this host: names taken whole, a source that
// replaces an existing file only once it is complete, and no output that
// overwrites the script or another output. Each run is checked for its exact
// messages, exit code and every file left in its directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "dlgweave/translator_run.h"
#include "tests/support/fifo_input.h"
#include "tests/support/files_case.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"
#include "tests/support/terminating_signals.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ProgramResult;
using dlgtest::ReadFileBytes;
using dlgtest::TempDir;
using dlgtest::WriteFileBytes;
using Files = dlgtest::TreeContents;

std::string Golden(const char* name) {
  return ReadFileBytes(fs::path(TEST_DATA_DIR) / ".." / "generator" / "golden" / name);
}

const std::string kScript = Golden("one_button_dialog.scp");
const std::string kSource = Golden("one_button_dialog.src");

// `text` with the two letters inside its first `quotedOk` made `title`.
std::string Retitled(std::string text, std::string_view quotedOk, std::string_view title) {
  text.replace(text.find(quotedOk) + 1, 2, title);
  return text;
}

// The one-button dialog with `buttons` copies of its button, titled "OK"
// or `title` (two letters), and the source it gives: the button's block of
// lines once per copy, the rest once (all copies share the variable
// "Control").
std::string ButtonsScript(long buttons, std::string_view title = "OK") {
  const std::size_t start = kScript.find("1\r\n\"TButton\"");
  const std::size_t end = kScript.rfind("-1\r\n");
  std::string text = kScript.substr(0, start);
  const std::string button = Retitled(kScript.substr(start, end - start), "\"OK\"", title);
  text.reserve(text.size() + button.size() * static_cast<std::size_t>(buttons) + 4);
  for (long i = 0; i < buttons; ++i) text += button;
  return text + "-1\r\n";
}
std::string ButtonsSource(long buttons, std::string_view title = "OK") {
  const std::size_t start = kSource.find("R.A.x := 15");
  const std::size_t end = kSource.find("Dialog^.SelectNext");
  std::string text = kSource.substr(0, start);
  const std::string block = Retitled(kSource.substr(start, end - start), "'OK'", title);
  for (long i = 0; i < buttons; ++i) text += block;
  return text + kSource.substr(end);
}

Files FilesUnder(const fs::path& root) { return dlgtest::ContentsUnder(root); }

ProgramResult Dlgweave(const TempDir& dir, const std::vector<std::string>& args,
                       const dlgtest::RunOptions& options = {}) {
  return dlgtest::RunProgram(DLGWEAVE_PROGRAM, args, dir.Path(), options);
}

const dlgtest::FilesProgram kDlgweave{
    DLGWEAVE_PROGRAM, [](const std::vector<std::string>& args, dlg::MessageOutput& console) {
      return dlg::RunTranslator(args, console);
    }};

using dlgtest::FilesCase;

class TranslatorFiles : public ::testing::TestWithParam<FilesCase> {};

TEST_P(TranslatorFiles, LeaveExactlyTheseFiles) { dlgtest::ExpectFilesCase(kDlgweave, GetParam()); }

// A script the old 8-character cut would have read instead.
const std::string kDecoy = "not a script";

INSTANTIATE_TEST_SUITE_P(
    LongNames, TranslatorFiles,
    ::testing::Values(
        FilesCase{"long script name in a directory",
                  {{"scripts/mainwindow.scp", kScript}, {"scripts/mainwind.scp", kDecoy}},
                  {"scripts/mainwindow.scp", "out"},
                  0,
                  "",
                  "",
                  {{"scripts/mainwindow.scp", kScript},
                   {"scripts/mainwind.scp", kDecoy},
                   {"out.SRC", kSource}}},
        FilesCase{"long names completed whole",
                  {{"mainwindow.scp", kScript}},
                  {"mainwindow", "dialogsource"},
                  0,
                  "",
                  "",
                  {{"mainwindow.scp", kScript}, {"dialogsource.SRC", kSource}}},
        FilesCase{"long extensions kept as typed",
                  {{"demo.script", kScript}, {"demo.scr", kDecoy}},
                  {"DEMO.SCRIPT", "out.source"},
                  0,
                  "",
                  "",
                  {{"demo.script", kScript}, {"demo.scr", kDecoy}, {"out.source", kSource}}},
        FilesCase{"a backup name is no script name",
                  {{"one_btn.scp", kScript}},
                  {"one_btn", "one_btn.scp.bak"},
                  0,
                  "",
                  "",
                  {{"one_btn.scp", kScript}, {"one_btn.scp.bak", kSource}}},
        FilesCase{"a long name that does not exist is not sought under its cut",
                  {{"mainwind.scp", kDecoy}},
                  {"mainwindow", "out"},
                  1,
                  "Can't find mainwindow.SCP",
                  "",
                  {{"mainwind.scp", kDecoy}}}));

INSTANTIATE_TEST_SUITE_P(
    ReplacedOutputs, TranslatorFiles,
    ::testing::Values(
        FilesCase{"an existing source of another case is replaced",
                  {{"demo.scp", kScript}, {"out.src", "old source"}},
                  {"demo", "OUT"},
                  0,
                  "",
                  "",
                  {{"demo.scp", kScript}, {"out.src", kSource}}},
        FilesCase{
            "a link to the source keeps pointing where it did",
            {{"demo.scp", kScript}, {"real/out.SRC", "old source"}, {"out.SRC", "-> real/out.SRC"}},
            {"demo", "out"},
            0,
            "",
            "",
            {{"demo.scp", kScript}, {"real/out.SRC", kSource}, {"out.SRC", "-> real/out.SRC"}}},
        FilesCase{"a link that leads nowhere yet creates its target",
                  {{"demo.scp", kScript}, {"out.SRC", "-> made.SRC"}},
                  {"demo", "out"},
                  0,
                  "",
                  "",
                  {{"demo.scp", kScript}, {"made.SRC", kSource}, {"out.SRC", "-> made.SRC"}}},
        FilesCase{"a script error leaves the source as it was",
                  {{"bad.scp", "SCRIPT1\r\n\"demo\" 1\r\n1\r\n"}, {"out.SRC", "old source"}},
                  {"bad", "out"},
                  1,
                  "1\r\n ^Line 3 Error, First item is not TDialog type\r\n",
                  "",
                  {{"bad.scp", "SCRIPT1\r\n\"demo\" 1\r\n1\r\n"}, {"out.SRC", "old source"}}}));

INSTANTIATE_TEST_SUITE_P(
    NoOutputOverwritesAnInput, TranslatorFiles,
    ::testing::Values(FilesCase{"error file named like the script",
                                {{"demo.scp", kScript}},
                                {"demo", "out", "demo.scp"},
                                5,
                                "",
                                "Runtime error 5: cannot create demo.scp\r\n",
                                {{"demo.scp", kScript}}},
                      FilesCase{"error file matching the script but for case",
                                {{"demo.scp", kScript}},
                                {"demo", "out", "DEMO.SCP"},
                                5,
                                "",
                                "Runtime error 5: cannot create DEMO.SCP\r\n",
                                {{"demo.scp", kScript}}},
                      FilesCase{"error file a link to the script",
                                {{"demo.scp", kScript}, {"errors.txt", "-> demo.scp"}},
                                {"demo", "out", "errors.txt"},
                                5,
                                "",
                                "Runtime error 5: cannot create errors.txt\r\n",
                                {{"demo.scp", kScript}, {"errors.txt", "-> demo.scp"}}},
                      FilesCase{"error file a hard link of the script",
                                {{"demo.scp", kScript}, {"errors.txt", "=demo.scp"}},
                                {"demo", "out", "errors.txt"},
                                5,
                                "",
                                "Runtime error 5: cannot create errors.txt\r\n",
                                {{"demo.scp", kScript}, {"errors.txt", kScript}}},
                      FilesCase{"error file named like a script that does not exist",
                                {},
                                {"new.scp", "out", "new.scp"},
                                5,
                                "",
                                "Runtime error 5: cannot create new.scp\r\n",
                                {}},
                      FilesCase{"source named like the script",
                                {{"demo.scp", kScript}},
                                {"demo", "demo.scp"},
                                1,
                                "I/O Error 5 in file demo.scp",
                                "",
                                {{"demo.scp", kScript}}},
                      FilesCase{"source matching the script but for case",
                                {{"demo.scp", kScript}},
                                {"demo", "DEMO.SCP"},
                                1,
                                "I/O Error 5 in file DEMO.SCP",
                                "",
                                {{"demo.scp", kScript}}},
                      FilesCase{"source a link to the script",
                                {{"demo.scp", kScript}, {"out.SRC", "-> demo.scp"}},
                                {"demo", "out"},
                                1,
                                "I/O Error 5 in file out.SRC",
                                "",
                                {{"demo.scp", kScript}, {"out.SRC", "-> demo.scp"}}},
                      FilesCase{"source a hard link of the script",
                                {{"demo.scp", kScript}, {"out.SRC", "=demo.scp"}},
                                {"demo", "out"},
                                1,
                                "I/O Error 5 in file out.SRC",
                                "",
                                {{"demo.scp", kScript}, {"out.SRC", kScript}}},
                      FilesCase{"source named like the error file",
                                {{"demo.scp", kScript}},
                                {"demo", "errors.txt", "errors.txt"},
                                1,
                                "",
                                "",
                                {{"demo.scp", kScript},
                                 {"errors.txt", "I/O Error 5 in file errors.txt"}}},
                      FilesCase{"source a link to the error file",
                                {{"demo.scp", kScript}, {"out.SRC", "-> errors.txt"}},
                                {"demo", "out", "errors.txt"},
                                1,
                                "",
                                "",
                                {{"demo.scp", kScript},
                                 {"errors.txt", "I/O Error 5 in file out.SRC"},
                                 {"out.SRC", "-> errors.txt"}}}));

// Devices are written in place, with the outcomes they always had.
INSTANTIATE_TEST_SUITE_P(
    DevicesWrittenInPlace, TranslatorFiles,
    ::testing::Values(
        FilesCase{"source a link to /dev/full",
                  {{"demo.scp", kScript}, {"out.SRC", "-> /dev/full"}},
                  {"demo", "out"},
                  101,
                  "",
                  "Runtime error 101: cannot write out.SRC\r\n",
                  {{"demo.scp", kScript}, {"out.SRC", "-> /dev/full"}}},
        FilesCase{"source a link to /dev/null",
                  {{"demo.scp", kScript}, {"out.SRC", "-> /dev/null"}},
                  {"demo", "out"},
                  0,
                  "",
                  "",
                  {{"demo.scp", kScript}, {"out.SRC", "-> /dev/null"}}},
        FilesCase{
            "source and error file both links to /dev/null",
            {{"demo.scp", kScript}, {"errors.txt", "-> /dev/null"}, {"out.SRC", "-> /dev/null"}},
            {"demo", "out", "errors.txt"},
            0,
            "",
            "",
            {{"demo.scp", kScript}, {"errors.txt", "-> /dev/null"}, {"out.SRC", "-> /dev/null"}}},
        FilesCase{"error file a link to /dev/full",
                  {{"bad.scp", "SCRIPT1\r\n"}, {"errors.txt", "-> /dev/full"}},
                  {"bad", "out", "errors.txt"},
                  101,
                  "",
                  "Runtime error 101: cannot write errors.txt\r\n",
                  {{"bad.scp", "SCRIPT1\r\n"}, {"errors.txt", "-> /dev/full"}}}));

// The disk fills while the source is written: the write fault as ever, and
// the source that stood there before is still there, whole. On a real full
// disk where the machine allows the mount, else with every write refused
// for want of space.
TEST(TranslatorOutput, FullDiskLeavesTheExistingSourceAsItWas) {
  dlgtest::ExpectFilesCaseOnFullDisk(kDlgweave,
                                     {"a full disk",
                                      {{"demo.scp", kScript}, {"out.SRC", "old source"}},
                                      {"demo", "out"},
                                      101,
                                      "",
                                      "Runtime error 101: cannot write out.SRC\r\n",
                                      {{"demo.scp", kScript}, {"out.SRC", "old source"}}});
}

// The host's faults met at the n-th call: what is retried succeeds whole,
// what fails ends the run with its number or message, and the source that
// stood there before stays as it was unless a whole one replaced it. Only a
// directory that refuses new files has the source written in place.
TEST(TranslatorOutput, HostFaultsEndAsTheyShould) {
  using dlgtest::HostCall;
  const std::string kOld = "old source";
  const char* const kPrefix = dlgtest::kTemporaryPrefix;
  const struct {
    const char* what;
    dlgtest::HostFault fault;
    int exitCode;
    std::string out;
    std::string err;
    std::string source;  // out.SRC afterwards
  } cases[] = {
      {"a write interrupted", {HostCall::kWrite, EINTR}, 0, "", "", kSource},
      {"a write not ready", {HostCall::kWrite, EAGAIN}, 0, "", "", kSource},
      {"every write short", {HostCall::kWrite, 0, 1, -1}, 0, "", "", kSource},
      {"a write that fails",
       {HostCall::kWrite, EIO},
       101,
       "",
       "Runtime error 101: cannot write out.SRC\r\n",
       kOld},
      {"a read interrupted", {HostCall::kRead, EINTR}, 0, "", "", kSource},
      {"a read not ready", {HostCall::kRead, EAGAIN}, 0, "", "", kSource},
      {"every read short", {HostCall::kRead, 0, 1, -1}, 0, "", "", kSource},
      {"a read that fails",
       {HostCall::kRead, EIO},
       100,
       "",
       "Runtime error 100: cannot read demo.SCP\r\n",
       kOld},
      {"the read that meets the end fails",
       {HostCall::kRead, EIO, 2},
       100,
       "",
       "Runtime error 100: cannot read demo.SCP\r\n",
       kOld},
      {"the script's close fails",
       {HostCall::kClose, EIO},
       100,
       "",
       "Runtime error 100: cannot close demo.SCP\r\n",
       kOld},
      {"a sync interrupted", {HostCall::kSync, EINTR}, 0, "", "", kSource},
      {"the sync fails",
       {HostCall::kSync, EIO},
       101,
       "",
       "Runtime error 101: cannot close out.SRC\r\n",
       kOld},
      {"the rename fails",
       {HostCall::kRename, EIO},
       101,
       "",
       "Runtime error 101: cannot close out.SRC\r\n",
       kOld},
      {"no room for the temporary",
       {HostCall::kOpen, ENOSPC, 1, 1, kPrefix},
       1,
       "I/O Error 5 in file out.SRC",
       "out.SRC: cannot make a temporary file beside it: No space left on device\r\n",
       kOld},
      {"no descriptor for the temporary",
       {HostCall::kOpen, EMFILE, 1, 1, kPrefix},
       1,
       "I/O Error 4 in file out.SRC",
       "out.SRC: cannot make a temporary file beside it: Too many open files\r\n",
       kOld},
      {"a directory that refuses new files",
       {HostCall::kOpen, EACCES, 1, 1, kPrefix},
       0,
       "",
       "",
       kSource},
  };
  for (const auto& c : cases) {
    dlgtest::ExpectFilesCaseMeeting(kDlgweave,
                                    {c.what,
                                     {{"demo.scp", kScript}, {"out.SRC", kOld}},
                                     {"demo", "out"},
                                     c.exitCode,
                                     c.out,
                                     c.err,
                                     {{"demo.scp", kScript}, {"out.SRC", c.source}}},
                                    {c.fault});
  }
}

// A terminating signal that arrives while the source is being renamed into
// place waits: the run has succeeded and ends with its own exit code.
TEST(TranslatorOutput, SignalDuringTheRenameLeavesASuccess) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    TempDir dir;
    WriteFileBytes(dir / "demo.scp", kScript);
    WriteFileBytes(dir / "out.SRC", "old source");
    dlgtest::HostFault fault{dlgtest::HostCall::kRename};
    fault.signal = signal;
    const ProgramResult result =
        dlgtest::RunMeeting(kDlgweave, {"demo", "out"}, dir.Path(), {fault}, true);
    EXPECT_EQ(result.exitCode, 0) << "signal " << signal;
    EXPECT_EQ(FilesUnder(dir.Path()), (Files{{"demo.scp", kScript}, {"out.SRC", kSource}}))
        << "signal " << signal;
  }
}

// A link or a file planted in a sticky directory that everyone may write,
// by a user who is neither the one running nor the directory's owner, is
// left alone, a link to a directory on the way too: the superuser's run is
// refused, and neither what the links point at nor the planted file (which
// its owner could read and change) gets the source. The planted entry's own
// user writes through it.
TEST(TranslatorOutput, EntryPlantedByAnotherUserIsRefused) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs the superuser to plant entries as a second user; "
                    "OutputFile.LinksFollowedAsTheHostFollowsThem and "
                    "OutputFile.FilePlantedByAnotherUserIsLeftAlone cover the rule";
  }
  TempDir bin;
  const std::string program = dlgtest::ReachableCopy(DLGWEAVE_PROGRAM, bin);
  TempDir dir;
  fs::permissions(dir.Path(), fs::perms(0777));
  fs::create_directory(dir / "shared");
  fs::permissions(dir / "shared", fs::perms(01777));
  WriteFileBytes(dir / "demo.scp", kScript);
  WriteFileBytes(dir / "victim.SRC", "kept");
  WriteFileBytes(dir / "shared" / "file.SRC", "theirs");
  fs::permissions(dir / "demo.scp", fs::perms(0644));
  fs::permissions(dir / "victim.SRC", fs::perms(0666));
  fs::permissions(dir / "shared" / "file.SRC", fs::perms(0666));
  fs::create_symlink("../victim.SRC", dir / "shared" / "link.SRC");
  fs::create_directory_symlink("..", dir / "shared" / "up");
  for (const char* planted : {"link.SRC", "file.SRC", "up"}) {
    ASSERT_EQ(::lchown((dir / "shared" / planted).c_str(), 65534, 65534), 0) << planted;
  }

  const char* const names[] = {"link", "file", "up/out"};
  for (const char* name : names) {
    const ProgramResult root = dlgtest::RunProgram(program, {"../demo", name}, dir / "shared");
    EXPECT_EQ(root.exitCode, 1) << name;
    EXPECT_EQ(root.out, "I/O Error 5 in file " + std::string(name) + ".SRC");
  }
  EXPECT_EQ(FilesUnder(dir.Path()), (Files{{"demo.scp", kScript},
                                           {"shared/file.SRC", "theirs"},
                                           {"shared/link.SRC", "-> ../victim.SRC"},
                                           {"shared/up", "-> .."},
                                           {"victim.SRC", "kept"}}));

  dlgtest::RunOptions asOwner;
  asOwner.userId = 65534;
  for (const char* name : names) {
    const ProgramResult owner =
        dlgtest::RunProgram(program, {"../demo", name}, dir / "shared", asOwner);
    EXPECT_EQ(owner.exitCode, 0) << name;
    EXPECT_EQ(owner.out, "") << name;
  }
  EXPECT_EQ(FilesUnder(dir.Path()), (Files{{"demo.scp", kScript},
                                           {"out.SRC", kSource},
                                           {"shared/file.SRC", kSource},
                                           {"shared/link.SRC", "-> ../victim.SRC"},
                                           {"shared/up", "-> .."},
                                           {"victim.SRC", kSource}}));
}

// True when a temporary exists and has been written to.
bool SourceBeingWritten(const fs::path& dir) { return dlgtest::TemporaryIn(dir, true); }

// Starts a translation of `buttons` buttons into an existing out.SRC, stops
// it while the source is being written, and sends it `signal`. False when
// the run was over before it could be caught.
bool SignalMidWrite(const TempDir& dir, int signal, long buttons, ProgramResult& result) {
  WriteFileBytes(dir / "big.scp", ButtonsScript(buttons));
  dlgtest::RunningProgram running =
      dlgtest::StartProgram(DLGWEAVE_PROGRAM, {"big", "out"}, dir.Path());
  bool caught = false;
  for (;;) {
    if (SourceBeingWritten(dir.Path())) {
      ::kill(running.pid, SIGSTOP);
      // Stopped, the run can no longer finish: if the temporary is still
      // there, the signal arrives mid-write.
      siginfo_t state = {};
      ::waitid(P_PID, static_cast<id_t>(running.pid), &state, WSTOPPED | WEXITED | WNOWAIT);
      caught = state.si_code == CLD_STOPPED && SourceBeingWritten(dir.Path());
      if (caught) ::kill(running.pid, signal);
      ::kill(running.pid, SIGCONT);
      break;
    }
    siginfo_t ended = {};
    if (::waitid(P_PID, static_cast<id_t>(running.pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  result = dlgtest::WaitProgram(running);
  return caught;
}

TEST(TranslatorOutput, SignalMidWriteLeavesTheExistingSourceAsItWas) {
  for (const auto& c : dlgtest::kTerminatingSignals) {
    TempDir dir;
    WriteFileBytes(dir / "out.SRC", "old source");
    ProgramResult result;
    bool caught = false;
    // A faster machine finishes a smaller script before it can be caught.
    for (long buttons = 100000; !caught && buttons <= 800000; buttons *= 2) {
      caught = SignalMidWrite(dir, c.signal, buttons, result);
    }
    ASSERT_TRUE(caught) << "signal " << c.signal;
    EXPECT_EQ(result.exitCode, c.exitCode) << "signal " << c.signal;
    EXPECT_EQ(result.out, "") << "signal " << c.signal;
    EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), (std::vector<std::string>{"big.scp", "out.SRC"}))
        << "signal " << c.signal;
    EXPECT_EQ(ReadFileBytes(dir / "out.SRC"), "old source") << "signal " << c.signal;
  }
}

// Started with SIGINT ignored (as a launcher may start it), the translator
// keeps ignoring it: a break while the script stalls does not end it.
TEST(TranslatorOutput, InterruptIgnoredAtStartStaysIgnored) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "slow.scp").c_str(), 0600), 0);
  dlgtest::RunOptions options;
  options.interruptIgnored = true;
  dlgtest::RunningProgram running =
      dlgtest::StartProgram(DLGWEAVE_PROGRAM, {"slow", "out"}, dir.Path(), options);
  const int fifo = ::open((dir / "slow.scp").c_str(), O_WRONLY);
  ASSERT_GE(fifo, 0);
  ASSERT_EQ(::write(fifo, kScript.data(), 16), 16);
  dlgtest::WaitUntilRead(fifo);
  // A stop sent after the break is taken after it: once the run is seen
  // stopped, the break has had its effect.
  ::kill(running.pid, SIGINT);
  ::kill(running.pid, SIGSTOP);
  siginfo_t state = {};
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(running.pid), &state, WSTOPPED | WEXITED | WNOWAIT),
            0);
  EXPECT_EQ(state.si_code, CLD_STOPPED);
  ::kill(running.pid, SIGCONT);
  const auto rest = static_cast<ssize_t>(kScript.size() - 16);
  ASSERT_EQ(::write(fifo, kScript.data() + 16, static_cast<std::size_t>(rest)), rest);
  ::close(fifo);
  const ProgramResult result = dlgtest::WaitProgram(running);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), (std::vector<std::string>{"out.SRC", "slow.scp"}));
  EXPECT_EQ(ReadFileBytes(dir / "out.SRC"), kSource);
}

// Four runs on one name at once, round after round, on scripts of one size
// whose buttons differ in title, so that their writes overlap: each round
// ends with one of the two sources whole, never a mixture, and nothing else.
TEST(TranslatorOutput, ConcurrentRunsLeaveOneCompleteSource) {
  TempDir dir;
  WriteFileBytes(dir / "ok.scp", ButtonsScript(30000, "OK"));
  WriteFileBytes(dir / "no.scp", ButtonsScript(30000, "No"));
  const std::string ok = ButtonsSource(30000, "OK");
  const std::string no = ButtonsSource(30000, "No");
  for (int round = 0; round < 6; ++round) {
    std::vector<dlgtest::RunningProgram> runs;
    for (int run = 0; run < 4; ++run) {
      runs.push_back(
          dlgtest::StartProgram(DLGWEAVE_PROGRAM, {run % 2 == 0 ? "ok" : "no", "out"}, dir.Path()));
    }
    for (dlgtest::RunningProgram& run : runs) {
      EXPECT_EQ(dlgtest::WaitProgram(run).exitCode, 0) << "round " << round;
    }
    EXPECT_EQ(dlgtest::ListDirectory(dir.Path()),
              (std::vector<std::string>{"no.scp", "ok.scp", "out.SRC"}))
        << "round " << round;
    const std::string out = ReadFileBytes(dir / "out.SRC");
    EXPECT_TRUE(out == ok || out == no)
        << "round " << round << ": a mixture of " << out.size() << " bytes";
  }
}

// A new source gets the usual permission bits (0666 less the umask), never
// a temporary's 0600; a replaced one keeps its own.
TEST(TranslatorOutput, SourceGetsTheUsualOrItsOwnPermissions) {
  TempDir dir;
  WriteFileBytes(dir / "demo.scp", kScript);
  WriteFileBytes(dir / "kept.SRC", "old source");
  fs::permissions(dir / "kept.SRC", fs::perms(0604));
  const mode_t saved = ::umask(027);
  const ProgramResult created = Dlgweave(dir, {"demo", "new"});
  const ProgramResult replaced = Dlgweave(dir, {"demo", "kept"});
  ::umask(saved);
  EXPECT_EQ(created.exitCode, 0);
  EXPECT_EQ(replaced.exitCode, 0);
  EXPECT_EQ(fs::status(dir / "new.SRC").permissions(), fs::perms(0640));
  EXPECT_EQ(fs::status(dir / "kept.SRC").permissions(), fs::perms(0604));
  EXPECT_EQ(FilesUnder(dir.Path()),
            (Files{{"demo.scp", kScript}, {"kept.SRC", kSource}, {"new.SRC", kSource}}));
}

// Permission checks a superuser would pass, met as an unprivileged user:
// a source that may not be written is refused, not renamed around; one
// whose directory refuses new files is written in place; a directory that
// cannot be listed cannot be searched for a case-only match.
TEST(TranslatorOutput, PermissionsDecideWhatIsWritten) {
  TempDir dir;
  fs::permissions(dir.Path(), fs::perms(0777));
  fs::create_directory(dir / "locked");
  fs::create_directory(dir / "unlisted");
  WriteFileBytes(dir / "demo.scp", kScript);
  WriteFileBytes(dir / "readonly.SRC", "old source");
  WriteFileBytes(dir / "locked" / "out.SRC", "old source");
  WriteFileBytes(dir / "unlisted" / "demo.scp", kScript);
  fs::permissions(dir / "demo.scp", fs::perms(0644));
  fs::permissions(dir / "readonly.SRC", fs::perms(0444));
  fs::permissions(dir / "locked" / "out.SRC", fs::perms(0666));
  fs::permissions(dir / "locked", fs::perms(0555));
  fs::permissions(dir / "unlisted", fs::perms(0311));
  const dlgtest::RunOptions options = dlgtest::WithoutPrivileges();
  // The unprivileged user may not reach the build tree.
  TempDir bin;
  const std::string program = dlgtest::ReachableCopy(DLGWEAVE_PROGRAM, bin);

  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  } cases[] = {
      {{"demo", "readonly"}, 1, "I/O Error 5 in file readonly.SRC"},
      {{"demo", "locked/out"}, 0, ""},
      {{"unlisted/DEMO", "out"}, 1, "I/O Error 5 in file unlisted/DEMO.SCP"},
  };
  for (const auto& c : cases) {
    const ProgramResult result = dlgtest::RunProgram(program, c.args, dir.Path(), options);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args[1];
    EXPECT_EQ(result.out, c.out) << c.args[1];
    EXPECT_EQ(result.err, "") << c.args[1];
  }

  fs::permissions(dir / "unlisted", fs::perms(0755));
  EXPECT_EQ(FilesUnder(dir.Path()), (Files{{"demo.scp", kScript},
                                           {"readonly.SRC", "old source"},
                                           {"locked/out.SRC", kSource},
                                           {"unlisted/demo.scp", kScript}}));
  fs::permissions(dir / "locked", fs::perms(0755));
}

}  // namespace
