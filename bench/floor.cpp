// The least a translation can cost the host: what dlgweave must do with its
// files, and nothing of its own work.
//   floor SCRIPT OUTPUT SIZE
// reads the whole script, writes SIZE bytes to a new file beside OUTPUT in
// blocks of 1 MiB, syncs it to the disk and renames it over OUTPUT.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 17;
constexpr std::size_t kWriteBlock = std::size_t{1} << 20;

bool ReadWhole(const char* path) {
  const int fd = ::open(path, O_RDONLY);
  if (fd < 0) return false;
  const auto block = std::make_unique_for_overwrite<char[]>(kReadBlock);
  ssize_t got;
  while ((got = ::read(fd, block.get(), kReadBlock)) > 0) {
  }
  return ::close(fd) == 0 && got == 0;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size);
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

bool WriteAndReplace(const char* target, unsigned long long size) {
  const std::string temporary = std::string(target) + ".floor";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return false;
  const auto block = std::make_unique_for_overwrite<char[]>(kWriteBlock);
  std::memset(block.get(), ' ', kWriteBlock);
  bool written = true;
  while (written && size > 0) {
    const std::size_t piece = size < kWriteBlock ? static_cast<std::size_t>(size) : kWriteBlock;
    written = WriteAll(fd, block.get(), piece);
    size -= piece;
  }
  written = written && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  return written && std::rename(temporary.c_str(), target) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: floor SCRIPT OUTPUT SIZE\n");
    return 2;
  }
  if (!ReadWhole(argv[1])) return 1;
  return WriteAndReplace(argv[2], std::strtoull(argv[3], nullptr, 10)) ? 0 : 1;
}
