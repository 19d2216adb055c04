/*
 * Classifies host names by extension and asks the host which of them exist. One helper decides
 * where an extension begins, and the kind of a name and the directory listing both rest on it. The
 * lookups follow links and take a failed call as a no.
 */
#include "dlgshow/input_names.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/text_case.h"

namespace dlg {
namespace {

// A dot before the last slash belongs to a directory: "a.b/c" has its dot at 1 and its slash at 3,
// so it has no extension.
std::size_t ExtensionStart(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return std::string::npos;
  }
  return dot;
}

}  // namespace

bool Exists(const std::string& name) {
  struct stat info {};
  return Host().fstatat(AT_FDCWD, name.c_str(), &info, 0) == 0;
}

bool HasExtension(const std::string& name) { return ExtensionStart(name) != std::string::npos; }

InputKind KindOfName(const std::string& name) {
  const std::size_t dot = ExtensionStart(name);
  if (dot == std::string::npos) return InputKind::kUnknown;
  const std::string ext = UpperCased(std::string_view(name).substr(dot));
  if (ext == ".SCP") return InputKind::kScript;
  if (ext == ".BMP") return InputKind::kBitmap;
  if (ext == ".KVX") return InputKind::kConverted;
  return InputKind::kUnknown;
}

std::string ScriptForBareName(const std::string& name, std::vector<std::string>& others) {
  others.clear();
  for (const char* ext : {".bmp", ".BMP", ".kvx", ".KVX"}) {
    if (Exists(name + ext)) others.push_back(name + ext);
  }
  if (!Exists(name + ".scp") && Exists(name + ".SCP")) return name + ".SCP";
  return name + ".scp";
}

bool IsDirectory(const std::string& name) {
  struct stat info {};
  return Host().fstatat(AT_FDCWD, name.c_str(), &info, 0) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> PicturesInDirectory(const std::string& directory, std::string& error) {
  std::vector<std::string> found;
  const std::string prefix = directory.ends_with('/') ? directory : directory + "/";
  const int failed = ForEachDirectoryEntry(directory, [&](std::string_view entry) {
    const std::string name(entry);
    if (KindOfName(name) == InputKind::kUnknown) return;
    // A directory called "x.bmp" passes the test by extension and is dropped here; a dangling link
    // fails the lookup and stays in the list.
    if (IsDirectory(prefix + name)) return;
    found.push_back(prefix + name);
  });
  if (failed != 0) {
    error = std::strerror(failed);
    // Entries seen before the failure are dropped, so an error never comes with a partial list.
    found.clear();
    return found;
  }
  // The order is by byte value, so "B.BMP" comes before "a.bmp".
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace dlg
