#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace dlgfuzz {

dlg::HostFile MemoryFile(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  dlg::HostFile file(fd);
  if (file.WriteBlock(data, size) != size || !file.Rewind()) std::abort();
  return file;
}

dlg::HostFile NullFile() {
  const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  return dlg::HostFile(fd);
}

}  // namespace dlgfuzz
