// The controls of a loaded script as whole items, for code that looks at
// them in any order. Their texts stay in the script's store, so the script
// must outlive them.
#pragma once

#include <vector>

#include "scriptreader/loaded_script.h"
#include "scriptreader/script_item.h"

namespace dlg {

std::vector<ScriptItem> ControlsOf(const LoadedScript& script);

}  // namespace dlg
