// The button, and the option button built from its option identifiers.
#pragma once

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

void EmitButton(TextOutput& out, const WriterState& state, const ScriptItem& item);

}  // namespace dlg
