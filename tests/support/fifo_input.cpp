/*
 * Drives a program through a named pipe: both runners start it with StartOnFifo, feed it with
 * WriteIgnoringBrokenPipe and collect its result with WaitProgram. They differ in when the write
 * end closes: before the wait, so the reader meets the end of the file, or after it, so the reader
 * stalls until the signal.
 */
#include "tests/support/fifo_input.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace dlgtest {
namespace {

// Starts the program on a new FIFO and returns the FIFO's write end, open
// once the program has opened the read end.
int StartOnFifo(const std::string& program, const std::vector<std::string>& args,
                const TempDir& dir, const std::string& fifoName, RunningProgram& running) {
  const std::string path = (dir / fifoName).string();
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  running = StartProgram(program, args, dir.Path());
  // A write-only open of a FIFO blocks until a reader has it open, which makes this line the
  // meeting point with the program.
  const int fifo = ::open(path.c_str(), O_WRONLY);
  if (fifo < 0) throw std::runtime_error("cannot open the FIFO for writing");
  return fifo;
}

// A program that stops reading early must not end the test by SIGPIPE.
void WriteIgnoringBrokenPipe(int fd, const std::string& bytes) {
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  // With SIGPIPE ignored, a reader that has gone makes this return -1, reported below as an
  // exception.
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  ::sigaction(SIGPIPE, &previous, nullptr);
  if (written != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("FIFO write failed");
}

}  // namespace

void WaitUntilRead(int fd) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Starting at 1 forces at least one query of the pipe.
  for (int unread = 1; unread > 0;) {
    if (::ioctl(fd, FIONREAD, &unread) != 0) throw std::runtime_error("FIONREAD failed");
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("never read");
    if (unread > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

ProgramResult BreakWhileReading(const std::string& program, const std::vector<std::string>& args,
                                const TempDir& dir, const std::string& fifoName,
                                const std::string& prefix) {
  RunningProgram running;
  const int fifo = StartOnFifo(program, args, dir, fifoName, running);
  WriteIgnoringBrokenPipe(fifo, prefix);
  WaitUntilRead(fifo);
  ::kill(running.pid, SIGINT);
  // Closing the FIFO before this wait could show the program an end of file ahead of the break.
  ProgramResult result = WaitProgram(running);
  ::close(fifo);
  return result;
}

ProgramResult RunReadingFifo(const std::string& program, const std::vector<std::string>& args,
                             const TempDir& dir, const std::string& fifoName,
                             const std::string& bytes) {
  RunningProgram running;
  const int fifo = StartOnFifo(program, args, dir, fifoName, running);
  WriteIgnoringBrokenPipe(fifo, bytes);
  ::close(fifo);
  return WaitProgram(running);
}

}  // namespace dlgtest
