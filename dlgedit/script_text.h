// Script text in memory: what a copy puts on the shared clipboard and on
// the terminal's, and what a paste reads back as controls.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "designer/document.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// The controls at `controls` of `document` as a script of their own: the
// dialog, then those controls in creation order.
std::string ControlsAsScriptText(const Document& document, std::vector<std::size_t> controls);

// The script `text` holds, read as the translator reads a script file (a
// line end of LF alone taken as CR LF, as a terminal's paste may give it);
// empty when the translator would reject it. Empty too when the host gives
// the text no file to be read from (out of memory, of descriptors): then
// `hostFailure`, when given, says why; for a text that is no script it is
// left empty.
std::unique_ptr<LoadedScript> ScriptOfText(std::string_view text,
                                           std::string* hostFailure = nullptr);

}  // namespace dlg
