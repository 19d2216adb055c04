// The write loop starts each block's writeback as it is written: every
// byte of a temporary is handed to the disk once, in order, and a file
// written in place is left to the host.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "common/host_calls.h"
#include "common/output_file.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

std::vector<std::pair<off_t, off_t>> ranges;

int RecordWriteback(int fd, off_t offset, off_t count) {
  ranges.emplace_back(offset, count);
  return RealHostCalls().sync_file_range(fd, offset, count);
}

// The host's calls, the writeback recorded.
class RecordedWriteback : public ::testing::Test {
 protected:
  void SetUp() override {
    ranges.clear();
    calls_ = RealHostCalls();
    calls_.sync_file_range = RecordWriteback;
    UseHostCalls(calls_);
  }
  void TearDown() override { UseHostCalls(RealHostCalls()); }

  HostCalls calls_{};
};

TEST_F(RecordedWriteback, EveryBlockOfATemporaryOnceInOrder) {
  dlgtest::TempDir dir;
  OutputFile output;
  ASSERT_EQ(CreateOutput((dir / "out.txt").string(), output), kNoError);
  const std::string blocks[] = {std::string(5000, 'a'), "b", std::string(70000, 'c')};
  for (const std::string& block : blocks) {
    ASSERT_EQ(output.Write(block.data(), block.size()), block.size());
  }
  ASSERT_TRUE(output.Commit()) << output.Failure().Reason();
  const std::vector<std::pair<off_t, off_t>> expected = {{0, 5000}, {5000, 1}, {5001, 70000}};
  EXPECT_EQ(ranges, expected);
  EXPECT_EQ(dlgtest::ReadFileBytes(dir / "out.txt"), blocks[0] + blocks[1] + blocks[2]);
}

TEST_F(RecordedWriteback, NoneForAFileWrittenInPlace) {
  OutputFile output;
  ASSERT_EQ(CreateOutput("/dev/null", output), kNoError) << output.Failure().Reason();
  ASSERT_EQ(output.Write("x", 1), 1u);
  ASSERT_TRUE(output.Commit());
  EXPECT_TRUE(ranges.empty());
}

}  // namespace
}  // namespace dlg
