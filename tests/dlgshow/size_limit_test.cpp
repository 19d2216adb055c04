// Under a file size limit (ulimit -f) a write beyond it is a failed write
// like any other: no program is ended by SIGXFSZ with its temporary left
// behind, and the file it would have replaced stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/dlgshow/image_files.h"
#include "tests/support/program_runner.h"
#include "tests/support/shared_texts.h"

namespace {

using dlgtest::ReadFileBytes;
using dlgtest::WriteFileBytes;
using Names = std::vector<std::string>;

TEST(SizeLimit, AWriteBeyondTheLimitFailsAndLeavesNoTemporary) {
  const std::string bitmap = dlgtest::BitmapFile(64, 16);
  const struct {
    const char* program;
    std::vector<std::string> args;
    const char* output;
    int exitCode;
    std::string report;  // the last words on the console
  } cases[] = {
      {DLGWEAVE_PROGRAM,
       {"demo", "out"},
       "out.SRC",
       101,
       "Runtime error 101: cannot write out.SRC\r\n"},
      {PALSHIFT_PROGRAM, {"pic"}, "pic.KVX", 1, "DOS error writing output file.\r\n"},
      {DLGSHOW_PROGRAM,
       {"demo.scp", "-o", "out.svg"},
       "out.svg",
       1,
       "dlgshow: cannot write out.svg: File too large\n"},
  };
  for (const auto& c : cases) {
    dlgtest::TempDir dir;
    WriteFileBytes(dir / "demo.scp", dlgtest::kOneButtonScript);
    WriteFileBytes(dir / "pic.bmp", bitmap);
    WriteFileBytes(dir / c.output, "old");
    dlgtest::RunOptions options;
    // Below every output, above "old" and what the console gets (a file here).
    options.fileSizeLimit = 200;
    const dlgtest::ProgramResult run = dlgtest::RunProgram(c.program, c.args, dir.Path(), options);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.output;
    EXPECT_TRUE((run.out + run.err).ends_with(c.report)) << run.out << run.err;
    EXPECT_EQ(ReadFileBytes(dir / c.output), "old") << c.output;
    Names expected = {"demo.scp", "pic.bmp", c.output};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dlgtest::ListDirectory(dir.Path()), expected) << c.output;
  }
}

}  // namespace
