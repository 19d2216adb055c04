// Splitting a DOS file name into directory, name and extension, the way
// both programs complete and rebuild the names they are given.
#pragma once

#include <string>
#include <string_view>

namespace dlg {

// Every part is kept whole: on DOS the file system cut names to 8.3 by
// itself, so a cut never changed which file was meant; here it would name
// another file.
struct PathParts {
  std::string dir;   // up to and including the last "\", "/" or ":"
  std::string name;  // the rest before its first full stop
  std::string ext;   // from that full stop on
};

// "/" separates directories like "\" and ":" do, since this host writes its
// paths that way; a full stop inside the directory part does not count.
PathParts SplitPath(std::string_view path);

}  // namespace dlg
