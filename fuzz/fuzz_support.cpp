#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

#include "common/run_exit.h"
#include "scriptreader/script_loader.h"

namespace dlgfuzz {

namespace {

// A descriptor of its own on a file opened once: making a file for every
// input, and opening /dev/null for it, cost the kernel more than a small
// load does.
int Duplicate(int fd) {
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) std::abort();
  return copy;
}

int InputFile() {
  static const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  return fd;
}

}  // namespace

// The copy shares its position with the file: each input is written from
// the start and read from there.
dlg::HostFile MemoryFile(const std::uint8_t* data, std::size_t size) {
  const int fd = InputFile();
  if (::ftruncate(fd, 0) != 0) std::abort();
  dlg::HostFile file(Duplicate(fd));
  if (!file.Rewind() || file.WriteBlock(data, size) != size || !file.Rewind()) std::abort();
  return file;
}

bool LoadFuzzScript(const std::uint8_t* data, std::size_t size, dlg::LoadedScript& script,
                    dlg::LoadOptions options) {
  static const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) std::abort();
  dlg::MessageOutput messages;
  messages.RedirectTo(dlg::HostFile(Duplicate(null)), "/dev/null");
  try {
    dlg::LoadScriptFrom(MemoryFile(data, size), "FUZZ.SCP", messages, script, options);
  } catch (const dlg::RunExit& exit) {
    if (exit.code != 1) std::abort();
    return false;
  }
  return true;
}

}  // namespace dlgfuzz
