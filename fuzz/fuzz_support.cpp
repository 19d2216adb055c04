#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/host_calls.h"
#include "common/run_exit.h"
#include "scriptreader/script_loader.h"

namespace dlgfuzz {

namespace {

// The input and the message sink are two descriptors opened once and never
// closed; the host call table answers for them from memory. A write, a
// truncate and a read of a real file for every input, and a write for every
// message, cost the kernel more than loading a small script does. The
// readers see what a regular file of the input's bytes would give them.
struct MemoryInput {
  int fd = -1;
  int null = -1;
  struct stat info {};
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t position = 0;
  bool read = false;  // whether anything was asked of it since it was filled
};

MemoryInput& Input() {
  static MemoryInput input;
  return input;
}

ssize_t Read(int fd, void* data, std::size_t size) {
  MemoryInput& input = Input();
  if (fd != input.fd) return dlg::RealHostCalls().read(fd, data, size);
  input.read = true;
  const std::size_t left = input.size - input.position;
  const std::size_t count = size < left ? size : left;
  if (count > 0) std::memcpy(data, input.data + input.position, count);
  input.position += count;
  return static_cast<ssize_t>(count);
}

ssize_t Write(int fd, const void* data, std::size_t size) {
  if (fd == Input().null) return static_cast<ssize_t>(size);
  return dlg::RealHostCalls().write(fd, data, size);
}

int Close(int fd) {
  if (fd == Input().fd || fd == Input().null) return 0;
  return dlg::RealHostCalls().close(fd);
}

int Fstat(int fd, struct stat* info) {
  const MemoryInput& input = Input();
  if (fd != input.fd) return dlg::RealHostCalls().fstat(fd, info);
  *info = input.info;
  info->st_size = static_cast<off_t>(input.size);
  return 0;
}

off_t Lseek(int fd, off_t offset, int whence) {
  MemoryInput& input = Input();
  if (fd != input.fd) return dlg::RealHostCalls().lseek(fd, offset, whence);
  off_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<off_t>(input.position);
  if (whence == SEEK_END) base = static_cast<off_t>(input.size);
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) {
    errno = EINVAL;
    return -1;
  }
  if (base + offset < 0) {
    errno = EINVAL;
    return -1;
  }
  // As on a regular file, a position behind the end reads nothing.
  const auto position = static_cast<std::size_t>(base + offset);
  input.position = position < input.size ? position : input.size;
  return base + offset;
}

const dlg::HostCalls& MemoryCalls() {
  static const dlg::HostCalls calls = [] {
    dlg::HostCalls table = dlg::RealHostCalls();
    table.read = Read;
    table.write = Write;
    table.close = Close;
    table.fstat = Fstat;
    table.lseek = Lseek;
    return table;
  }();
  return calls;
}

// Opens the two descriptors and puts the table in place, once.
MemoryInput& Ready() {
  MemoryInput& input = Input();
  if (input.fd < 0) {
    const dlg::HostCalls& real = dlg::RealHostCalls();
    input.fd = real.memfd_create("fuzz-input", MFD_CLOEXEC);
    input.null = real.openat(AT_FDCWD, "/dev/null", O_WRONLY | O_CLOEXEC, 0);
    if (input.fd < 0 || input.null < 0 || real.fstat(input.fd, &input.info) != 0) std::abort();
    dlg::UseHostCalls(MemoryCalls());
  }
  return input;
}

}  // namespace

dlg::HostFile MemoryFile(const std::uint8_t* data, std::size_t size) {
  MemoryInput& input = Ready();
  input.data = data;
  input.size = size;
  input.position = 0;
  input.read = false;
  return dlg::HostFile(input.fd);
}

bool LoadFuzzScript(const std::uint8_t* data, std::size_t size, dlg::LoadedScript& script,
                    dlg::LoadOptions options) {
  dlg::HostFile file = MemoryFile(data, size);
  // One message stream for every input: making one asks the host whether
  // standard output is a terminal.
  static dlg::MessageOutput* const messages = [] {
    auto* made = new dlg::MessageOutput;
    made->RedirectTo(dlg::HostFile(Input().null), "/dev/null");
    return made;
  }();
  bool loaded = true;
  try {
    dlg::LoadScriptFrom(std::move(file), "FUZZ.SCP", *messages, script, options);
  } catch (const dlg::RunExit& exit) {
    if (exit.code != 1) std::abort();
    loaded = false;
  }
  // A loader that reached the bytes some other way than through the table
  // would see an empty file, and every input would test nothing.
  if (size > 0 && !Input().read) std::abort();
  return loaded;
}

}  // namespace dlgfuzz
