// A numeric control, built from its four numbers.
#pragma once

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

void EmitNumericControl(TextOutput& out, const WriterState& state, const ScriptItem& item);

}  // namespace dlg
