// The converter's files on this host: a .KVX that replaces an existing file
// only once it is complete, and never the bitmap it was made from. Each run
// is checked for its exact console lines, exit code and every file left in
// its directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/message_output.h"
#include "palshift/converter_run.h"
#include "tests/bmpconvert/bitmap_fixture.h"
#include "tests/support/files_case.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"
#include "tests/support/terminating_signals.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ProgramResult;
using dlgtest::TempDir;
using Files = dlgtest::TreeContents;

const std::string kBanner =
    "Morvane Color conversion utility for .BMP files. Ver2.04\r\n"
    "  Reads a .BMP bitmap file and creates a corresponding .KVX file.\r\n";
const std::string kConvertsPic = "  Reading  PIC.BMP\r\n  Writing  PIC.KVX\r\n";

// 8 by 2 pixels with the worked example's palette, and the same bitmap with
// its pixels remapped by hand through 0 4 2 6 1 5 3 8 7 12 10 14 9 13 11 15.
const std::string kBitmap = palshift_test::BitmapFile(
    palshift_test::InfoHeader(8, 2), 118, {0x12, 0x9F, 0x78, 0x00, 0x01, 0x23, 0x45, 0x67});
const std::string kConverted = palshift_test::BitmapFile(
    palshift_test::InfoHeader(8, 2), 118, {0x42, 0xCF, 0x87, 0x00, 0x04, 0x26, 0x15, 0x38});

const dlgtest::FilesProgram kPalshift{
    PALSHIFT_PROGRAM, [](const std::vector<std::string>& args, dlg::MessageOutput& console) {
      return dlg::RunConverter(args, console);
    }};

using dlgtest::FilesCase;

class ConverterFiles : public ::testing::TestWithParam<FilesCase> {};

TEST_P(ConverterFiles, LeaveExactlyTheseFiles) { dlgtest::ExpectFilesCase(kPalshift, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Outputs, ConverterFiles,
    ::testing::Values(
        FilesCase{"an existing output is replaced",
                  {{"pic.bmp", kBitmap}, {"pic.KVX", "old output"}},
                  {"pic"},
                  0,
                  kBanner + kConvertsPic,
                  "",
                  {{"pic.bmp", kBitmap}, {"pic.KVX", kConverted}}},
        FilesCase{
            "a link to the output keeps pointing where it did",
            {{"pic.bmp", kBitmap}, {"pic.KVX", "-> out/real.kvx"}, {"out/real.kvx", "old output"}},
            {"pic"},
            0,
            kBanner + kConvertsPic,
            "",
            {{"pic.bmp", kBitmap}, {"pic.KVX", "-> out/real.kvx"}, {"out/real.kvx", kConverted}}},
        FilesCase{"the output a link to the bitmap",
                  {{"pic.bmp", kBitmap}, {"pic.KVX", "-> pic.bmp"}},
                  {"pic"},
                  1,
                  kBanner + "  Reading  PIC.BMP\r\nCan't open output file pic.KVX\r\n",
                  "",
                  {{"pic.bmp", kBitmap}, {"pic.KVX", "-> pic.bmp"}}},
        FilesCase{"the output a hard link of the bitmap",
                  {{"pic.bmp", kBitmap}, {"pic.kvx", "=pic.bmp"}},
                  {"pic"},
                  1,
                  kBanner + "  Reading  PIC.BMP\r\nCan't open output file pic.KVX\r\n",
                  "",
                  {{"pic.bmp", kBitmap}, {"pic.kvx", kBitmap}}},
        FilesCase{"the destination a link to the bitmap",
                  {{"art/pic.bmp", kBitmap}, {"copy.KVX", "-> art/pic.bmp"}},
                  {"art/pic", "copy"},
                  1,
                  kBanner + "  Reading  ART/PIC.BMP\r\nCan't open output file copy.KVX\r\n",
                  "",
                  {{"art/pic.bmp", kBitmap}, {"copy.KVX", "-> art/pic.bmp"}}},
        FilesCase{"the output a link to /dev/full, written in place",
                  {{"pic.bmp", kBitmap}, {"pic.KVX", "-> /dev/full"}},
                  {"pic"},
                  1,
                  kBanner + kConvertsPic + "DOS error writing output file.\r\n",
                  "",
                  {{"pic.bmp", kBitmap}, {"pic.KVX", "-> /dev/full"}}}));

// The disk fills while the .KVX is written: the message as ever, and the
// .KVX that stood there before is still there, whole. On a real full disk
// where the machine allows the mount, else with every write refused for
// want of space.
TEST(ConverterOutput, FullDiskLeavesTheExistingOutputAsItWas) {
  dlgtest::ExpectFilesCaseOnFullDisk(kPalshift,
                                     {"a full disk",
                                      {{"pic.bmp", kBitmap}, {"pic.KVX", "old output"}},
                                      {"pic"},
                                      1,
                                      kBanner + kConvertsPic + "DOS error writing output file.\r\n",
                                      "",
                                      {{"pic.bmp", kBitmap}, {"pic.KVX", "old output"}}});
}

// A temporary that cannot be made is the output that cannot be created,
// with the host's reason beside the message; the old .KVX stays. Only a
// directory that refuses new files has it written in place.
TEST(ConverterOutput, TemporaryThatCannotBeMade) {
  const struct {
    const char* what;
    int error;
    int exitCode;
    std::string out;
    std::string err;
    std::string output;
  } cases[] = {
      {"no room for the temporary", ENOSPC, 1,
       "  Reading  PIC.BMP\r\nCan't open output file pic.KVX\r\n",
       "pic.KVX: cannot make a temporary file beside it: No space left on device\r\n",
       "old output"},
      {"no descriptor for the temporary", EMFILE, 1,
       "  Reading  PIC.BMP\r\nCan't open output file pic.KVX\r\n",
       "pic.KVX: cannot make a temporary file beside it: Too many open files\r\n", "old output"},
      {"a directory that refuses new files", EPERM, 0, kConvertsPic, "", kConverted},
  };
  for (const auto& c : cases) {
    dlgtest::ExpectFilesCaseMeeting(
        kPalshift,
        {c.what,
         {{"pic.bmp", kBitmap}, {"pic.KVX", "old output"}},
         {"pic"},
         c.exitCode,
         kBanner + c.out,
         c.err,
         {{"pic.bmp", kBitmap}, {"pic.KVX", c.output}}},
        {{dlgtest::HostCall::kOpen, c.error, 1, 1, dlgtest::kTemporaryPrefix}});
  }
}

bool TemporaryExists(const fs::path& dir) { return dlgtest::TemporaryIn(dir); }

const std::string kShownBeforeWriting = kBanner + "  Reading  PIC.BMP\r\n";

// A run of "palshift pic" whose standard output is a one-page pipe, filled
// beforehand so that exactly the banner and the "Reading" line fit: the run
// stalls on its "Writing" line, with the temporary made and nothing written
// to it, until the pipe is read.
struct StalledRun {
  dlgtest::RunningProgram running;
  int console = -1;  // the read end of the pipe
  std::string filler;
};

StalledRun StartStalledOnWritingLine(const TempDir& dir) {
  StalledRun run;
  int ends[2];
  EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  EXPECT_EQ(::fcntl(ends[1], F_SETPIPE_SZ, 4096), 4096);
  run.filler.assign(4096 - kShownBeforeWriting.size(), '.');
  EXPECT_EQ(::write(ends[1], run.filler.data(), run.filler.size()),
            static_cast<ssize_t>(run.filler.size()));
  dlgtest::RunOptions options;
  options.standardOutput = ends[1];
  run.running = dlgtest::StartProgram(PALSHIFT_PROGRAM, {"pic"}, dir.Path(), options);
  ::close(ends[1]);
  run.console = ends[0];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!TemporaryExists(dir.Path()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return run;
}

// Everything the run writes to its console, to the end.
std::string ReadConsole(StalledRun& run) {
  std::string out;
  char chunk[8192];
  for (ssize_t got; (got = ::read(run.console, chunk, sizeof chunk)) > 0;) {
    out.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(run.console);
  return out;
}

TEST(ConverterOutput, SignalWhileWritingLeavesTheExistingOutputAsItWas) {
  for (const auto& c : dlgtest::kTerminatingSignals) {
    TempDir dir;
    dlgtest::WriteFileBytes(dir / "pic.bmp", kBitmap);
    dlgtest::WriteFileBytes(dir / "pic.KVX", "old output");
    StalledRun run = StartStalledOnWritingLine(dir);
    ::kill(run.running.pid, c.signal);
    const ProgramResult result = dlgtest::WaitProgram(run.running);
    EXPECT_EQ(result.exitCode, c.exitCode) << "signal " << c.signal;
    EXPECT_EQ(ReadConsole(run), run.filler + kShownBeforeWriting) << "signal " << c.signal;
    EXPECT_EQ(dlgtest::ContentsUnder(dir.Path()),
              (Files{{"pic.bmp", kBitmap}, {"pic.KVX", "old output"}}))
        << "signal " << c.signal;
  }
}

// The target turns into a directory while the run is stalled, so the
// temporary cannot be renamed over it: a failed close, 101, and no
// temporary left.
TEST(ConverterOutput, FailedRenameIsAFailedClose) {
  TempDir dir;
  dlgtest::WriteFileBytes(dir / "pic.bmp", kBitmap);
  StalledRun run = StartStalledOnWritingLine(dir);
  fs::create_directory(dir / "pic.KVX");
  const std::string out = ReadConsole(run);
  const ProgramResult result = dlgtest::WaitProgram(run.running);
  EXPECT_EQ(result.exitCode, 101);
  EXPECT_EQ(result.err, "Runtime error 101: cannot close pic.KVX\r\n");
  EXPECT_EQ(out, run.filler + kShownBeforeWriting + "  Writing  PIC.KVX\r\n");
  EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), (std::vector<std::string>{"pic.KVX", "pic.bmp"}));
  EXPECT_TRUE(fs::is_empty(dir / "pic.KVX"));
}

// A new .KVX gets the usual permission bits (0666 less the umask), never a
// temporary's 0600; a replaced one keeps its own.
TEST(ConverterOutput, OutputGetsTheUsualOrItsOwnPermissions) {
  TempDir dir;
  dlgtest::WriteFileBytes(dir / "pic.bmp", kBitmap);
  dlgtest::WriteFileBytes(dir / "kept.KVX", "old output");
  fs::permissions(dir / "kept.KVX", fs::perms(0604));
  const mode_t saved = ::umask(027);
  const ProgramResult created = dlgtest::RunProgram(PALSHIFT_PROGRAM, {"pic", "new"}, dir.Path());
  const ProgramResult replaced = dlgtest::RunProgram(PALSHIFT_PROGRAM, {"pic", "kept"}, dir.Path());
  ::umask(saved);
  EXPECT_EQ(created.exitCode, 0);
  EXPECT_EQ(replaced.exitCode, 0);
  EXPECT_EQ(fs::status(dir / "new.KVX").permissions(), fs::perms(0640));
  EXPECT_EQ(fs::status(dir / "kept.KVX").permissions(), fs::perms(0604));
  EXPECT_EQ(dlgtest::ContentsUnder(dir.Path()),
            (Files{{"pic.bmp", kBitmap}, {"kept.KVX", kConverted}, {"new.KVX", kConverted}}));
}

// As an unprivileged user, an output that may not be written is refused,
// not renamed around.
TEST(ConverterOutput, ReadOnlyOutputIsRefused) {
  TempDir dir;
  fs::permissions(dir.Path(), fs::perms(0777));
  dlgtest::WriteFileBytes(dir / "pic.bmp", kBitmap);
  dlgtest::WriteFileBytes(dir / "pic.KVX", "old output");
  fs::permissions(dir / "pic.bmp", fs::perms(0644));
  fs::permissions(dir / "pic.KVX", fs::perms(0444));
  // The unprivileged user may not reach the build tree.
  TempDir bin;
  const ProgramResult result =
      dlgtest::RunProgram(dlgtest::ReachableCopy(PALSHIFT_PROGRAM, bin), {"pic"}, dir.Path(),
                          dlgtest::WithoutPrivileges());
  EXPECT_EQ(result.out, kBanner + "  Reading  PIC.BMP\r\nCan't open output file pic.KVX\r\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(dlgtest::ContentsUnder(dir.Path()),
            (Files{{"pic.bmp", kBitmap}, {"pic.KVX", "old output"}}));
}

}  // namespace
