// The generated source file: the list-box type section, the data record and
// the function that builds the dialog, written from a loaded script.
#pragma once

#include "common/text_output.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// Writes the whole source text for `script` to `sourceFile`, in passes over
// the controls: list-box type, data record, function head, the dialog's
// construction, every control's statements, and the function's end.
void WriteDialogSource(const LoadedScript& script, TextOutput& sourceFile);

}  // namespace dlg
