// The narrow seam between the programs and the host's file calls.
//
// Every call that opens, makes, reads, writes, syncs, renames or removes a file of a run,
// and the few that look at a file or carry its attributes over, goes through
// this one table. The programs always use the host's own calls; tests put a
// table of their own in place to make the n-th call fail (EIO, ENOSPC,
// EINTR, EAGAIN) or move fewer bytes, without root, mounts or limits.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace dlg {

struct HostCalls {
  int (*openat)(int directory, const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* data, std::size_t size);
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*renameat)(int fromDirectory, const char* from, int toDirectory, const char* to);
  int (*unlinkat)(int directory, const char* path, int flags);
  int (*fstat)(int fd, struct stat* info);
  int (*fstatat)(int directory, const char* path, struct stat* info, int flags);
  ssize_t (*readlinkat)(int directory, const char* path, char* target, std::size_t size);
  int (*ftruncate)(int fd, off_t length);
  off_t (*lseek)(int fd, off_t offset, int whence);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fchmod)(int fd, mode_t mode);
  // Extended attributes, the ACLs among them; where the host has none,
  // these fail with ENOTSUP.
  ssize_t (*flistxattr)(int fd, char* names, std::size_t size);
  ssize_t (*fgetxattr)(int fd, const char* name, void* value, std::size_t size);
  int (*fsetxattr)(int fd, const char* name, const void* value, std::size_t size, int flags);
  int (*fremovexattr)(int fd, const char* name);
  int (*mkdirat)(int directory, const char* path, mode_t mode);
  // A directory's entries: a stream made from a descriptor the table
  // opened (it owns the descriptor from then on), read and closed here.
  DIR* (*fdopendir)(int fd);
  dirent* (*readdir)(DIR* stream);
  int (*closedir)(DIR* stream);
  // Starts writing `count` bytes from `offset` back to the disk, without
  // waiting for them (SYNC_FILE_RANGE_WRITE); where the host has no such
  // call, does nothing and succeeds.
  int (*sync_file_range)(int fd, off_t offset, off_t count);
  // A new file in memory only (MFD_ flags), for a text to be read as a
  // script file is read.
  int (*memfd_create)(const char* name, unsigned flags);
};

// The table in use.
const HostCalls& Host();

// The host's own calls.
const HostCalls& RealHostCalls();

// Puts `calls` in place of the table in use (tests); it must outlive its
// use. UseHostCalls(RealHostCalls()) goes back.
void UseHostCalls(const HostCalls& calls);

}  // namespace dlg
