// The statements that create, adjust and insert one control into the dialog:
// the emitter of the control's kind, then one empty line.
#pragma once

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Writes the control's statements for its kind, then one empty line.
void EmitControl(TextOutput& out, const WriterState& state, const ScriptItem& item);

}  // namespace dlg
