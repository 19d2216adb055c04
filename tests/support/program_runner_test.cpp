// The runner itself: a wait that cannot succeed must end, not spin.
#include "tests/support/program_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

namespace {

TEST(WaitProgram, ThrowsWhenThereIsNoSuchChild) {
  dlgtest::RunningProgram notOurs;
  notOurs.pid = static_cast<int>(::getpid());  // never a child of itself
  notOurs.outFd = ::open("/dev/null", O_RDONLY);
  notOurs.errFd = ::open("/dev/null", O_RDONLY);
  EXPECT_THROW(dlgtest::WaitProgram(notOurs), std::runtime_error);
}

TEST(RunProgram, CollectsOutputAndExitCode) {
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult result =
      dlgtest::RunProgram("/bin/sh", {"-c", "printf out; printf err >&2; exit 3"}, dir.Path());
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.out, "out");
  EXPECT_EQ(result.err, "err");
}

}  // namespace
