#include "dlgshow/output_file.h"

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

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages) {
  errno = 0;
  if (path == "-") {
    if (WriteAll(STDOUT_FILENO, bytes.data(), bytes.size()) != bytes.size()) {
      FailWrite("standard output", errno != 0 ? errno : EIO, messages);
    }
    return;
  }
  std::string temporaryName = path + ".XXXXXX";
  std::vector<char> name(temporaryName.begin(), temporaryName.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) FailWrite(path, errno, messages);
  temporaryName = name.data();
  HostFile file(fd);
  int error = 0;
  if (::fchmod(fd, CreationMode()) != 0 ||
      file.WriteBlock(bytes.data(), bytes.size()) != bytes.size()) {
    error = errno != 0 ? errno : EIO;
  }
  if (!file.Close() && error == 0) error = errno;
  if (error == 0 && std::rename(temporaryName.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporaryName.c_str());
    FailWrite(path, error, messages);
  }
}

}  // namespace dlg
