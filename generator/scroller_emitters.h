// The views that scroll: list boxes, memos, and the scroll bars they use.
#pragma once

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

void EmitListBox(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitMemo(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitScrollBar(TextOutput& out, const WriterState& state, const ScriptItem& item);

}  // namespace dlg
