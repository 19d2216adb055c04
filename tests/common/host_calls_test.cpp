// The injected faults stand for the host's own: where the host can produce
// a fault here, the file layer meets it and its injected copy alike.
#include "common/host_calls.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "common/host_file.h"
#include "tests/support/host_faults.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

using dlgtest::HostCall;
using dlgtest::InjectedHostFaults;

// A file of `dir` opened for writing through the table in use.
HostFile OpenedForWriting(const dlgtest::TempDir& dir) {
  const int fd = Host().openat(AT_FDCWD, (dir / "f").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  EXPECT_GE(fd, 0);
  return HostFile(fd);
}

// A full disk: /dev/full refuses every write with ENOSPC; a file whose
// writes meet the injected ENOSPC ends the same way, nothing stored.
TEST(HostCalls, FullDiskAsTheHostGivesIt) {
  HostFile full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  ASSERT_TRUE(full.IsOpen());
  errno = 0;
  EXPECT_EQ(full.WriteBlock("abc", 3), 0u);
  EXPECT_EQ(errno, ENOSPC);

  dlgtest::TempDir dir;
  const InjectedHostFaults faults({{HostCall::kWrite, ENOSPC, 1, -1}});
  HostFile file = OpenedForWriting(dir);
  errno = 0;
  EXPECT_EQ(file.WriteBlock("abc", 3), 0u);
  EXPECT_EQ(errno, ENOSPC);
}

// A non-blocking pipe that is full refuses with EAGAIN until its reader
// makes room; the write waits and stores everything, as it does when the
// injected EAGAIN meets a file.
TEST(HostCalls, NotReadyAsTheHostGivesIt) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
  const std::string bytes(256 * 1024, 'x');  // more than a pipe holds
  std::string received;
  std::thread reader([&] {
    ASSERT_EQ(::fcntl(ends[0], F_SETFL, 0), 0);
    char chunk[8192];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;) {
      received.append(chunk, static_cast<std::size_t>(got));
    }
  });
  EXPECT_EQ(WriteAll(ends[1], bytes.data(), bytes.size()), bytes.size());
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  EXPECT_EQ(received, bytes);

  dlgtest::TempDir dir;
  {
    const InjectedHostFaults faults({{HostCall::kWrite, EAGAIN, 1, 3}});
    HostFile file = OpenedForWriting(dir);
    EXPECT_EQ(file.WriteBlock(bytes.data(), bytes.size()), bytes.size());
    EXPECT_EQ(faults.Calls(HostCall::kWrite), 4);
  }
  EXPECT_EQ(dlgtest::ReadFileBytes(dir / "f"), bytes);
}

// A pipe gives what its writer has put in so far, fewer bytes than asked;
// the read goes on to the end, as it does through injected short reads.
TEST(HostCalls, ShortReadsAsTheHostGivesThem) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  std::thread writer([&] {
    for (const char* piece : {"ab", "cde", "f"}) {
      ASSERT_EQ(::write(ends[1], piece, std::char_traits<char>::length(piece)),
                static_cast<ssize_t>(std::char_traits<char>::length(piece)));
      std::this_thread::yield();
    }
    ::close(ends[1]);
  });
  HostFile pipe(ends[0]);
  char got[16] = {};
  EXPECT_EQ(pipe.ReadBlock(got, sizeof got), 6);
  writer.join();
  EXPECT_EQ(std::string(got), "abcdef");

  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "f", "abcdef");
  const InjectedHostFaults faults({{HostCall::kRead, 0, 1, -1}});
  HostFile file(Host().openat(AT_FDCWD, (dir / "f").c_str(), O_RDONLY | O_CLOEXEC, 0));
  char again[16] = {};
  EXPECT_EQ(file.ReadBlock(again, sizeof again), 6);
  EXPECT_EQ(std::string(again), "abcdef");
  EXPECT_EQ(faults.Calls(HostCall::kRead), 7);  // one byte a call, then the end
}

// A read the host refuses (a directory read as a file gives EISDIR) fails
// the read; an injected EIO does the same.
TEST(HostCalls, FailedReadAsTheHostGivesIt) {
  dlgtest::TempDir dir;
  HostFile directory(::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  char byte;
  errno = 0;
  EXPECT_EQ(directory.ReadBlock(&byte, 1), -1);
  EXPECT_EQ(errno, EISDIR);

  dlgtest::WriteFileBytes(dir / "f", "abc");
  const InjectedHostFaults faults({{HostCall::kRead, EIO}});
  HostFile file(Host().openat(AT_FDCWD, (dir / "f").c_str(), O_RDONLY | O_CLOEXEC, 0));
  errno = 0;
  EXPECT_EQ(file.ReadBlock(&byte, 1), -1);
  EXPECT_EQ(errno, EIO);
}

}  // namespace
}  // namespace dlg
