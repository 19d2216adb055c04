// Saving the edited script: written by the script writer through the
// common output file, so a script on disk is complete or as it was.
#pragma once

#include <string>

#include "scriptreader/loaded_script.h"

namespace dlg {

// Writes `script` to `name`; returns an empty text on success, else what
// went wrong (the file is then as it was).
std::string SaveScriptFile(const LoadedScript& script, const std::string& name);

}  // namespace dlg
