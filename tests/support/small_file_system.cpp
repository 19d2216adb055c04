/*
 * Mounts a size-limited tmpfs in a private mount namespace and can fill it to the last byte. The
 * constructor does not throw when the system refuses: it leaves `mounted_` false and the failed
 * step in `reason_`, and the destructor then unmounts nothing.
 */
#include "tests/support/small_file_system.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace dlgtest {
namespace {

// A mount namespace of this process's own, with no mount shared back, once.
bool PrivateMounts(std::string& reason) {
  // The static runs the set-up once per process and keeps its errno for later callers. Without
  // MS_PRIVATE, new mounts could propagate back to the parent namespace.
  static int error = [] {
    if (::unshare(CLONE_NEWNS) != 0) return errno;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return errno;
    return 0;
  }();
  if (error != 0) reason = std::string("unshare: ") + std::strerror(error);
  return error == 0;
}

}  // namespace

SmallFileSystem::SmallFileSystem(const std::filesystem::path& dir, std::size_t bytes) : dir_(dir) {
  if (!PrivateMounts(reason_)) return;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    reason_ = std::string("mount: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
  // MNT_DETACH detaches the mount even while files on it are open.
  if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
}

void SmallFileSystem::FillWith(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + file.string());
  char block[4096] = {};
  // Each size repeats until a write falls short, then halves: 4096, 2048, down to 1.
  for (std::size_t size = sizeof block; size > 0; size /= 2) {
    while (::write(fd, block, size) == static_cast<ssize_t>(size)) {
    }
  }
  ::close(fd);
}

}  // namespace dlgtest
