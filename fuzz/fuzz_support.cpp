/*
 * Puts fuzz bytes into an in-memory file, runs the script loader on it and turns the loader's
 * refusal into a return value.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

#include "common/run_exit.h"
#include "scriptreader/script_loader.h"

namespace dlgfuzz {

dlg::HostFile MemoryFile(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  dlg::HostFile file(fd);
  // Writing moves the file offset past the data, so without the rewind a reader would start at the
  // end.
  if (file.WriteBlock(data, size) != size || !file.Rewind()) std::abort();
  return file;
}

bool LoadFuzzScript(const std::uint8_t* data, std::size_t size, dlg::LoadedScript& script,
                    dlg::LoadOptions options) {
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) std::abort();
  dlg::MessageOutput messages;
  messages.RedirectTo(dlg::HostFile(null), "/dev/null");
  try {
    dlg::LoadScriptFrom(MemoryFile(data, size), "FUZZ.SCP", messages, script, options);
  } catch (const dlg::RunExit& exit) {
    // Exit code 1 alone counts as a refusal; exceptions of other types are not caught here.
    if (exit.code != 1) std::abort();
    return false;
  }
  return true;
}

}  // namespace dlgfuzz
