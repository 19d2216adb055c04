// dlgshow's own host calls (the output directory it makes, the directories
// it reads, the font it loads) go through the host-call table like every
// file of a run, so a fault the host cannot be made to give is met and
// named with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/message_output.h"
#include "dlgshow/show_run.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::HostCall;
using dlgtest::ReadFileBytes;
using dlgtest::WriteFileBytes;

const std::string kScript =
    ReadFileBytes(std::string(TEST_DATA_DIR) + "/../screen/data/every_kind.scp");

TEST(ShowHostFaults, EachFailingCallIsNamedWithItsReason) {
  const struct {
    const char* what;
    dlgtest::HostFault fault;
    std::vector<std::string> args;
    std::string err;  // "" where the failure is told in the index
    const char* inIndex;
  } cases[] = {
      {"the output directory cannot be made",
       {HostCall::kMakeDirectory, EACCES},
       {"in", "--format=svg", "-o", "out/"},
       "dlgshow: cannot make the directory out/: Permission denied\n",
       nullptr},
      {"an input directory cannot be read",
       {HostCall::kReadDirectory, EIO},
       {"in", "--format=svg", "-o", "out/"},
       "",
       "in: Input/output error"},
      {"the default font is not found",
       {HostCall::kStat, ENOENT, 1, 1, "/usr/share/consolefonts/"},
       {"in/a.scp", "-o", "a.png"},
       "dlgshow: the console font /usr/share/consolefonts/Unifont-APL8x16.psf.gz is not there: "
       "install the Debian package psf-unifont, or name a PSF font with --font=FILE\n",
       nullptr},
      {"the font cannot be read",
       {HostCall::kRead, EIO},
       {"in/a.scp", "--font=f.psf", "-o", "a.png"},
       "dlgshow: cannot use the font f.psf: Input/output error\n",
       nullptr},
  };
  for (const auto& c : cases) {
    dlgtest::TempDir dir;
    fs::create_directory(dir / "in");
    WriteFileBytes(dir / "in" / "a.scp", kScript);
    WriteFileBytes(dir / "f.psf", std::string("\x36\x04\x00\x10", 4) + std::string(256 * 16, '\0'));
    const std::vector<std::string> args = c.args;
    const dlgtest::HostFault fault = c.fault;
    const dlgtest::ProgramResult run = dlgtest::RunInChild(
        [&args, &fault] {
          const dlgtest::InjectedHostFaults faults({fault});
          dlg::MessageOutput messages = dlg::MessageOutput::HostConsole();
          return dlg::RunShow(args, messages);
        },
        dir.Path());
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    if (c.inIndex != nullptr) {
      EXPECT_NE(ReadFileBytes(dir / "out" / "index.html").find(c.inIndex), std::string::npos)
          << c.what;
    }
  }
}

}  // namespace
