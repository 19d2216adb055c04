// Scripts given as text, loaded as the loader loads a file.
#pragma once

#include <string>

#include "scriptreader/loaded_script.h"
#include "scriptreader/script_loader.h"

namespace dlgtest {

// Loads `text` into `script`; false, with the report in `messages`, when
// the loader refuses it.
bool LoadText(const std::string& text, dlg::LoadedScript& script, dlg::LoadOptions options = {},
              std::string* messages = nullptr);

// The source the translator writes for `script`.
std::string SourceOf(const dlg::LoadedScript& script);

}  // namespace dlgtest
