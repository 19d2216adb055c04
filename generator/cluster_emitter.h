// Check boxes, radio buttons and multi-state clusters.
#pragma once

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

// The item texts as a nested NewSItem list, one item per line.
void EmitCluster(TextOutput& out, const WriterState& state, const ScriptItem& item);

}  // namespace dlg
