// What a file on disk looked like when the editor last read or wrote it,
// so a save can tell whether someone else has written it since.
#pragma once

#include <cstdint>
#include <string_view>

namespace dlg {

struct DiskStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const DiskStamp&) const = default;
};

// The stamp of the file a DOS name stands for; `exists` false when there is
// none.
DiskStamp StampOf(std::string_view dosName);

// True when the file at `dosName` exists.
bool FileExists(std::string_view dosName);

}  // namespace dlg
