/*
 * Cuts a path at its last separator and the rest at its first full stop, so "C:\A.B\X.T.Z" gives
 * "C:\A.B\", "X" and ".T.Z".
 */
#include "common/split_path.h"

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
  // Without a full stop dot is npos, and substr takes the whole rest.
  parts.name = std::string(rest.substr(0, dot));
  if (dot != std::string_view::npos) parts.ext = std::string(rest.substr(dot));
  return parts;
}

}  // namespace dlg
