// Splitting a DOS file name into directory, name and extension, the way
// both programs complete and rebuild the names they are given.
#pragma once

#include <string>
#include <string_view>

namespace dlg {

struct PathParts {
  std::string dir;   // up to and including the last "\", "/" or ":"; kept whole
  std::string name;  // before the first full stop, at most 8 characters
  std::string ext;   // from that full stop on, at most 4 characters
};

inline constexpr std::size_t kNamePartMax = 8;
inline constexpr std::size_t kExtPartMax = 4;

// "/" separates directories like "\" and ":" do, since this host writes its
// paths that way; a full stop inside the directory part does not count.
PathParts SplitPath(std::string_view path);

}  // namespace dlg
