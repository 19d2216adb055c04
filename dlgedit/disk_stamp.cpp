/*
 * Turns one status call, which follows links, into a stamp that can be compared. A name that does
 * not resolve and a failed call both give the default stamp, with exists false.
 */
#include "dlgedit/disk_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "common/host_calls.h"
#include "common/host_file.h"

namespace dlg {

DiskStamp StampOf(std::string_view dosName) {
  std::string path;
  if (ResolveHostPath(dosName, path) != kNoError) return {};
  struct stat status = {};
  if (Host().fstatat(AT_FDCWD, path.c_str(), &status, 0) != 0) return {};
  DiskStamp stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(status.st_dev);
  stamp.inode = static_cast<std::uint64_t>(status.st_ino);
  stamp.size = static_cast<std::int64_t>(status.st_size);
  // 2 s and 5 ns become 2000000005.
  stamp.modifiedNs =
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  return stamp;
}

bool FileExists(std::string_view dosName) { return StampOf(dosName).exists; }

}  // namespace dlg
