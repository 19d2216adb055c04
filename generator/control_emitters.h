// The statements that create, adjust and insert one control into the dialog.
#pragma once

#include <string>
#include <string_view>

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Writes the control's statements for its kind, then one empty line.
void EmitControl(TextOutput& out, const WriterState& state, const ScriptItem& item);

// A button whose class is "POptionButton" in any letter case: it takes two
// option identifiers and keeps its data in an OptionRec field.
bool IsOptionButton(const ScriptItem& item);

// A static text as concatenated literals, broken where the line would grow
// past the screen and at every CR inside it.
std::string StaticTextLiteral(std::string_view text);

// The text argument of a static text: the expression after an "@" in its
// first two characters, else StaticTextLiteral.
std::string StaticTextArgument(std::string_view text);

}  // namespace dlg
