// A whole script as lines of words: what git's textconv shows, so that a
// line-by-line diff of two listings reads as the changes themselves and a
// change of layout alone shows none. Each item has a heading line and its
// fields below it, one a line, indented by two blanks; a control's heading
// names it without its number, so that a control added or removed changes
// no line of the others.
#pragma once

#include <string>
#include <vector>

#include "scriptreader/loaded_script.h"

namespace dlg {

// "script", "  leading text "demo"", "  leading number 1", "dialog",
// "  typeName "TDialog"", ..., "control (OkButton, button)", "  bounds
// 15,6 10x2", ..., "end", "  end marker -1".
std::vector<std::string> ScriptListing(const LoadedScript& script);

}  // namespace dlg
