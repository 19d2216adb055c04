#include "common/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace dlg {
namespace {

using dlgtest::ListDirectory;
using dlgtest::ReadFileBytes;
using Names = std::vector<std::string>;

TEST(OutputFile, ReplacesTheTargetOnlyOnCommit) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.txt", "old");
  OutputFile output;
  ASSERT_EQ(CreateOutput((dir / "OUT.TXT").string(), output), kNoError);
  ASSERT_EQ(output.Write("new", 3), 3u);
  // Until the commit the target is untouched, the bytes wait beside it.
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "old");
  const Names during = ListDirectory(dir.Path());
  ASSERT_EQ(during.size(), 2u);
  EXPECT_TRUE(during[0].starts_with(".dlgtmp-")) << during[0];
  ASSERT_TRUE(output.Commit());
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"out.txt"});
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "new");
}

TEST(OutputFile, LeavesTheTargetWhenNotCommitted) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "out.txt", "old");
  {
    OutputFile dropped;
    ASSERT_EQ(CreateOutput((dir / "out.txt").string(), dropped), kNoError);
    ASSERT_EQ(dropped.Write("new", 3), 3u);
  }
  OutputFile abandoned;
  ASSERT_EQ(CreateOutput((dir / "new.txt").string(), abandoned), kNoError);
  abandoned.Abandon();
  EXPECT_EQ(ListDirectory(dir.Path()), Names{"out.txt"});
  EXPECT_EQ(ReadFileBytes(dir / "out.txt"), "old");
}

TEST(OutputFile, RefusesWhatItMayNotReplace) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "in.txt", "input");
  std::filesystem::create_directory(dir / "sub");
  const std::string root = dir.Path().string();
  OutputFile output;
  EXPECT_EQ(CreateOutput(root + "/IN.TXT", output, {root + "/in.txt"}), kAccessDenied);
  EXPECT_EQ(CreateOutput(root + "/sub", output), kAccessDenied);
  EXPECT_EQ(CreateOutput(root + "/nodir/out.txt", output), kPathNotFound);
  EXPECT_EQ(CreateOutput(root + "/in.txt/out.txt", output), kPathNotFound);
  EXPECT_EQ(ListDirectory(dir.Path()), (Names{"in.txt", "sub"}));
  EXPECT_EQ(ReadFileBytes(dir / "in.txt"), "input");
}

}  // namespace
}  // namespace dlg
