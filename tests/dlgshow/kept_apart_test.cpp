// What a dlgshow run reads and what it writes are kept apart: no picture
// and no index.html is written over any input of the run, by any link,
// standard output opened onto an input included; and an input that is no
// regular file (a FIFO, a device) is refused by its name, never waited on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/message_output.h"
#include "common/signal_handlers.h"
#include "dlgshow/show_run.h"
#include "tests/dlgshow/image_files.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ReadFileBytes;
using dlgtest::RunProgram;
using dlgtest::WriteFileBytes;
using Names = std::vector<std::string>;

const std::string kScript =
    ReadFileBytes(std::string(TEST_DATA_DIR) + "/../screen/data/every_kind.scp");

// A script a.scp and a bitmap b.bmp, and an output directory g/ holding
// the planted link `link` -> `to`.
struct Gallery {
  dlgtest::TempDir dir;
  std::string bitmap = dlgtest::BitmapFile(4, 2);
  Gallery(const std::string& link, const std::string& to) {
    WriteFileBytes(dir / "a.scp", kScript);
    WriteFileBytes(dir / "b.bmp", bitmap);
    fs::create_directory(dir / "g");
    fs::create_symlink(to, dir / "g" / link);
  }
};

TEST(KeptApart, NoOutputOfAGalleryIsWrittenOverAnyOfItsInputs) {
  const struct {
    const char* link;
    const char* to;
    Names written;  // besides the link, which stays
  } cases[] = {
      {"index.html", "../a.scp", {"a.scp.svg", "b.bmp.png"}},
      // The script's picture would land on the bitmap before it is read.
      {"a.scp.svg", "../b.bmp", {}},
      {"b.bmp.png", "../a.scp", {"a.scp.svg"}},
  };
  for (const auto& c : cases) {
    Gallery gallery(c.link, c.to);
    const dlgtest::ProgramResult run = RunProgram(
        DLGSHOW_PROGRAM, {"a.scp", "b.bmp", "--format=svg", "-o", "g/"}, gallery.dir.Path());
    EXPECT_EQ(run.exitCode, 1) << c.link;
    EXPECT_EQ(run.err, "dlgshow: cannot write g/" + std::string(c.link) +
                           ": it is one of the files being shown\n");
    EXPECT_EQ(ReadFileBytes(gallery.dir / "a.scp"), kScript) << c.link;
    EXPECT_EQ(ReadFileBytes(gallery.dir / "b.bmp"), gallery.bitmap) << c.link;
    Names expected = c.written;
    expected.push_back(c.link);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dlgtest::ListDirectory(gallery.dir / "g"), expected) << c.link;
  }
}

// `-o -` with standard output opened onto the input (1<>a.scp) is refused
// as `-o /dev/stdout` is.
TEST(KeptApart, StandardOutputOntoTheInputIsRefused) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "a.scp", kScript);
  for (const std::vector<std::string>& output :
       {std::vector<std::string>{"-o", "-"}, {"-o", "/dev/stdout"}}) {
    const int onInput = ::open((dir / "a.scp").c_str(), O_RDWR);
    ASSERT_GE(onInput, 0);
    dlgtest::RunOptions options;
    options.standardOutput = onInput;
    std::vector<std::string> args = {"a.scp", "--format=text"};
    args.insert(args.end(), output.begin(), output.end());
    const dlgtest::ProgramResult run = RunProgram(DLGSHOW_PROGRAM, args, dir.Path(), options);
    ::close(onInput);
    EXPECT_EQ(run.exitCode, 1) << output[1];
    EXPECT_EQ(run.err, "dlgshow: cannot write " +
                           std::string(output[1] == "-" ? "standard output" : "/dev/stdout") +
                           ": it is the file being shown\n");
    EXPECT_EQ(ReadFileBytes(dir / "a.scp"), kScript) << output[1];
  }
}

// A FIFO would hold the run for good, a device never ends: each is refused
// with its name, and the rest of a gallery is drawn.
TEST(KeptApart, AnInputThatIsNoRegularFileIsRefusedByName) {
  dlgtest::TempDir dir;
  fs::create_directory(dir / "in");
  WriteFileBytes(dir / "in" / "ok.scp", kScript);
  ASSERT_EQ(::mkfifo((dir / "in" / "f.scp").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "z.scp");
  fs::create_symlink("/dev/zero", dir / "z.bmp");

  const dlgtest::ProgramResult gallery =
      RunProgram(DLGSHOW_PROGRAM, {"in", "--format=svg", "-o", "out/"}, dir.Path());
  EXPECT_EQ(gallery.exitCode, 1);
  EXPECT_EQ(gallery.err,
            "dlgshow: in/f.scp: it is no regular file but a FIFO, and holds no "
            "picture\n");
  EXPECT_EQ(dlgtest::ListDirectory(dir / "out"), (Names{"index.html", "ok.scp.svg"}));
  for (const char* device : {"z.scp", "z.bmp"}) {
    const dlgtest::ProgramResult one =
        RunProgram(DLGSHOW_PROGRAM, {device, "--format=text"}, dir.Path());
    EXPECT_EQ(one.exitCode, 1) << device;
    EXPECT_EQ(one.err, "dlgshow: " + std::string(device) +
                           ": it is no regular file but a device, and holds no picture\n");
  }
}

// A break that comes while the first picture is renamed into place ends the
// run once that picture is in place: signals are held across each rename,
// not from the first one to the end.
TEST(KeptApart, AGalleryCanBeStoppedAfterItsFirstPicture) {
  dlgtest::TempDir dir;
  for (const char* name : {"1.scp", "2.scp", "3.scp"}) WriteFileBytes(dir / name, kScript);
  const dlgtest::ProgramResult run = dlgtest::RunInChild(
      [] {
        dlgtest::HostFault fault{dlgtest::HostCall::kRename};
        fault.signal = SIGINT;
        const dlgtest::InjectedHostFaults faults({fault});
        dlg::InstallSignalHandlers();
        dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
        return dlg::RunShow({"1.scp", "2.scp", "3.scp", "--format=svg", "-o", "out/"}, messages);
      },
      dir.Path());
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(dlgtest::ListDirectory(dir / "out"), Names{"1.scp.svg"});
}

// With one descriptor to spare, taken by the script, the run says what is
// lacking, not "Out of memory".
TEST(KeptApart, NoDescriptorLeftIsSaidAsSuch) {
  dlgtest::TempDir dir;
  WriteFileBytes(dir / "e.scp", kScript);
  const dlgtest::ProgramResult run = dlgtest::RunInChild(
      [] {
        const int lowestFree = ::dup(STDIN_FILENO);
        ::close(lowestFree);
        const rlimit limit{static_cast<rlim_t>(lowestFree + 1),
                           static_cast<rlim_t>(lowestFree + 1)};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 125;
        dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
        return dlg::RunShow({"e.scp", "--format=text"}, messages);
      },
      dir.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "dlgshow: e.scp: cannot take its report from the loader: Too many open "
            "files\n");
}

}  // namespace
