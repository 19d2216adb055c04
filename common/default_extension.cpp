/*
 * Splits a path and joins it again, with the given extension filling an empty one.
 */
#include "common/default_extension.h"

#include "common/split_path.h"

namespace dlg {

std::string AddDefaultExtension(std::string_view path, std::string_view extension) {
  PathParts parts = SplitPath(path);
  if (parts.ext.empty()) parts.ext = std::string(extension);
  return parts.dir + parts.name + parts.ext;
}

}  // namespace dlg
