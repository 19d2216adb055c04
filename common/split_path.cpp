#include "common/split_path.h"

#include "common/short_string.h"

namespace dlg {

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  const std::size_t lastSep = path.find_last_of("\\/:");
  std::string_view rest = path;
  if (lastSep != std::string_view::npos) {
    parts.dir = std::string(path.substr(0, lastSep + 1));
    rest = path.substr(lastSep + 1);
  }
  const std::size_t dot = rest.find('.');
  if (dot == std::string_view::npos) {
    parts.name = Cut(rest, kNamePartMax);
  } else {
    parts.name = Cut(rest.substr(0, dot), kNamePartMax);
    parts.ext = Cut(rest.substr(dot), kExtPartMax);
  }
  return parts;
}

}  // namespace dlg
