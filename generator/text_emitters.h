// The controls that show or take text: static texts (plain and coloured), input
// lines with their validators, labels and histories.
#pragma once

#include <string>
#include <string_view>

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

void EmitStaticText(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitInputLine(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitLabel(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitHistory(TextOutput& out, const WriterState& state, const ScriptItem& item);

// A static text as concatenated literals, broken where the line would grow
// past the screen and at every CR inside it.
std::string StaticTextLiteral(std::string_view text);

// The text argument of a static text: the expression after an "@" in its
// first two characters, else StaticTextLiteral.
std::string StaticTextArgument(std::string_view text);

}  // namespace dlg
