#include "dlgshow/output_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/host_file.h"
#include "common/run_exit.h"

namespace dlg {
namespace {

[[noreturn]] void FailWrite(const std::string& path, int error, MessageOutput& messages) {
  messages.WriteLine("dlgshow: cannot write " + path + ": " + std::strerror(error));
  EndRun(1);
}

// The permissions a newly created file would get, where mkstemp gives 0600.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Holds back a keyboard break or a termination request while it lives, so
// the temporary file is always renamed or removed before the run can end.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGHUP);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t before_;
};

// Writes `bytes` under a temporary name in the target's directory and
// renames it over `path`; returns 0, or the errno of the step that failed,
// with the temporary file removed.
int ReplaceFile(const std::string& path, std::string_view bytes) {
  const HeldSignals held;
  std::vector<char> name(path.begin(), path.end());
  const std::string_view pattern = ".XXXXXX";
  name.insert(name.end(), pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  HostFile file(fd);
  errno = 0;
  int error = 0;
  if (::fchmod(fd, CreationMode()) != 0 ||
      file.WriteBlock(bytes.data(), bytes.size()) != bytes.size()) {
    error = errno != 0 ? errno : EIO;
  }
  if (!file.Close() && error == 0) error = errno;
  if (error == 0 && std::rename(name.data(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(name.data());
  return error;
}

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages) {
  errno = 0;
  if (path == "-") {
    if (WriteAll(STDOUT_FILENO, bytes.data(), bytes.size()) != bytes.size()) {
      FailWrite("standard output", errno != 0 ? errno : EIO, messages);
    }
    return;
  }
  const int error = ReplaceFile(path, bytes);
  if (error != 0) FailWrite(path, error, messages);
}

}  // namespace dlg
