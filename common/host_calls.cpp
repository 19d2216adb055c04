/*
 * Fills the table of host calls with thin wrappers around the system's own functions and holds the
 * pointer to the table in use. Callers reach a call through Host(), which follows that pointer
 * each time, so a table put in by UseHostCalls serves the very next call. The wrappers add no
 * retries and leave errno as the system set it; loops over short or interrupted transfers belong
 * to the callers.
 */
#include "common/host_calls.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#if defined(__linux__)
#include <sys/xattr.h>
#define DLG_HOST_HAS_XATTR 1
#endif

namespace dlg {
namespace {

// The system's openat takes its mode as a variadic argument, so it does not match the table's
// pointer type directly. The mode counts only when the flags can create a file.
int OpenAt(int directory, const char* path, int flags, mode_t mode) {
  return ::openat(directory, path, flags, mode);
}
ssize_t Read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
ssize_t Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int Sync(int fd) { return ::fsync(fd); }
int Close(int fd) { return ::close(fd); }
int RenameAt(int fromDirectory, const char* from, int toDirectory, const char* to) {
  return ::renameat(fromDirectory, from, toDirectory, to);
}
int UnlinkAt(int directory, const char* path, int flags) {
  return ::unlinkat(directory, path, flags);
}
int Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FstatAt(int directory, const char* path, struct stat* info, int flags) {
  return ::fstatat(directory, path, info, flags);
}
ssize_t ReadLinkAt(int directory, const char* path, char* target, std::size_t size) {
  return ::readlinkat(directory, path, target, size);
}
int Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
off_t Lseek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }
int Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
int Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

#if DLG_HOST_HAS_XATTR
ssize_t ListAttributes(int fd, char* names, std::size_t size) {
  return ::flistxattr(fd, names, size);
}
ssize_t GetAttribute(int fd, const char* name, void* value, std::size_t size) {
  return ::fgetxattr(fd, name, value, size);
}
int SetAttribute(int fd, const char* name, const void* value, std::size_t size, int flags) {
  return ::fsetxattr(fd, name, value, size, flags);
}
int RemoveAttribute(int fd, const char* name) { return ::fremovexattr(fd, name); }
#else
// An empty list, not an error: to a caller the file simply has no attributes to carry over.
ssize_t ListAttributes(int, char*, std::size_t) { return 0; }
ssize_t GetAttribute(int, const char*, void*, std::size_t) {
  errno = ENOTSUP;
  return -1;
}
int SetAttribute(int, const char*, const void*, std::size_t, int) {
  errno = ENOTSUP;
  return -1;
}
int RemoveAttribute(int, const char*) {
  errno = ENOTSUP;
  return -1;
}
#endif

int MkdirAt(int directory, const char* path, mode_t mode) {
  return ::mkdirat(directory, path, mode);
}
// On failure the descriptor still belongs to the caller, who must close it.
DIR* OpenStream(int fd) { return ::fdopendir(fd); }
// Null means both the end and an error, so a caller clears errno before the call and looks at it
// afterwards.
dirent* ReadEntry(DIR* stream) { return ::readdir(stream); }
int CloseStream(DIR* stream) { return ::closedir(stream); }

#if defined(SYNC_FILE_RANGE_WRITE)
int StartWriteback(int fd, off_t offset, off_t count) {
  return ::sync_file_range(fd, offset, count, SYNC_FILE_RANGE_WRITE);
}
#else
// Starting writeback early is only a hint, so leaving it out can count as success.
int StartWriteback(int, off_t, off_t) { return 0; }
#endif

int MemoryFile(const char* name, unsigned flags) { return ::memfd_create(name, flags); }

// Matched to the fields of HostCalls by position alone. Sync and Close have the same type, so
// exchanging them would still compile.
constexpr HostCalls kReal = {OpenAt,       Read,         Write,           Sync,      Close,
                             RenameAt,     UnlinkAt,     Fstat,           FstatAt,   ReadLinkAt,
                             Ftruncate,    Lseek,        Fchown,          Fchmod,    ListAttributes,
                             GetAttribute, SetAttribute, RemoveAttribute, MkdirAt,   OpenStream,
                             ReadEntry,    CloseStream,  StartWriteback,  MemoryFile};

// Set to a constant address, so Host() works even during the start-up of other static objects. It
// is a plain pointer without a lock: change it only while no other thread is making calls.
const HostCalls* inUse = &kReal;

}  // namespace

const HostCalls& Host() { return *inUse; }

const HostCalls& RealHostCalls() { return kReal; }

// Only the address is kept, so a later change to a field of `calls` takes effect as well.
void UseHostCalls(const HostCalls& calls) { inUse = &calls; }

}  // namespace dlg
