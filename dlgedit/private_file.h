// Files that are the user's alone (the rescue of a script, the clipboard):
// written to a temporary created 0600 in the target's directory, given a
// model file's mode, ACL and owner where asked and where they can be
// copied, and renamed into place; never over a file that is not the
// user's own regular file, and never with a name on the way that another
// user could have planted.
#pragma once

#include <string>
#include <string_view>

#include "common/host_file.h"

namespace dlg {

// A file's directory, opened, and its name there; `error` says why the
// directory could not be opened.
struct FilePlace {
  HostFile directory;
  std::string name;
  std::string error;
};
FilePlace PlaceOfFile(const std::string& dosName);

// Writes `bytes` as the file `name`, private as described above; with a
// `model`, the file gets the model's mode, ACL and owner (it stays 0600
// where one of them cannot be copied). Returns an empty text, or what went
// wrong (the file is then as it was, and no temporary is left).
std::string WritePrivateFile(const std::string& name, std::string_view bytes,
                             const std::string& model = {});

// Removes `name` when it is the user's own regular file; true when it is
// gone (or was never there).
bool RemoveOwnFile(const std::string& name);

}  // namespace dlg
