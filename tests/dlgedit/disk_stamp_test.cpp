#include "dlgedit/disk_stamp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

// The stamp is the file's own, looked at through the host-call table: a
// file the host cannot look at is one the editor cannot know, not an old
// stamp or a crash.
TEST(DiskStamp, IsTheFilesAndGoesThroughTheHostCalls) {
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "A.SCP", "12345");
  const std::string name = (dir / "a.scp").string();  // found as DOS finds it
  struct stat info {};
  ASSERT_EQ(::stat((dir / "A.SCP").c_str(), &info), 0);
  const DiskStamp stamp = StampOf(name);
  EXPECT_TRUE(stamp.exists);
  EXPECT_EQ(stamp.inode, static_cast<std::uint64_t>(info.st_ino));
  EXPECT_EQ(stamp.size, 5);
  const dlgtest::InjectedHostFaults faults({{dlgtest::HostCall::kStat, EIO, 1, -1}});
  EXPECT_FALSE(StampOf(name).exists);
  EXPECT_FALSE(FileExists(name));
}

}  // namespace
}  // namespace dlg
