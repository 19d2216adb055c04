// The program entry under a memory request that fails before the run has
// even started. This test program replaces the global allocation functions,
// so it has a test executable of its own.
#include "common/run_entry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#include "tests/support/program_runner.h"

namespace {
bool requestsFail = false;
bool bodyRan = false;
}  // namespace

// GCC takes the free in the replaced delete for a mismatch with new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  if (requestsFail) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

TEST(RunFromCommandLine, ReportsAFailedRequestWhileTheArgumentsAreBuilt) {
  dlgtest::TempDir dir;
  const int console = ::open((dir / "console").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(console, 0);
  const int savedOut = ::dup(STDOUT_FILENO);
  ::dup2(console, STDOUT_FILENO);
  char program[] = "program";
  char argument[] = "an argument too long to be held without a memory request";
  char* argv[] = {program, argument, nullptr};

  requestsFail = true;
  const int code = dlg::RunFromCommandLine(
      [](const std::vector<std::string>&, dlg::MessageOutput&) { bodyRan = true; }, 2, argv);
  requestsFail = false;
  ::dup2(savedOut, STDOUT_FILENO);
  ::close(savedOut);
  ::close(console);

  EXPECT_EQ(code, 1);
  EXPECT_FALSE(bodyRan);
  EXPECT_EQ(dlgtest::ReadFileBytes(dir / "console"), "Out of memory\r\n");
}

}  // namespace
