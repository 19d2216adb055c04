// Pieces the control emitters share, and the emitters of each kind group.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/text_output.h"
#include "generator/writer_state.h"
#include "scriptreader/script_item.h"

namespace dlg {

inline constexpr std::size_t kClassNameMax = 30;
inline constexpr std::size_t kOptionsArgumentMax = 30;
inline constexpr std::size_t kCommandTextMax = 55;

// `className`, or `replacement` when it names `compared` in any letter case.
std::string SubstitutedClass(const ScriptItem& item, std::string_view compared,
                             std::string_view replacement);

// "DeFaultOpts", or the item's option identifiers joined.
std::string OptionsArgument(const ScriptItem& item);

// "<var> := New(<class>, Init(R, ": the common start of most constructions.
void WriteNewStart(TextOutput& out, const ScriptItem& item, std::string_view className);

// "<dialog>^.Insert(<var>);"
void WriteInsertLine(TextOutput& out, const WriterState& state, const ScriptItem& item);

// Help context, options and event mask, then the insert line.
void WriteStandardTail(TextOutput& out, const WriterState& state, const ScriptItem& item);

// One emitter per kind group; each starts with the bounds.
void EmitButton(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitStaticText(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitInputLine(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitLabel(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitHistory(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitNumericControl(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitCluster(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitListBox(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitMemo(TextOutput& out, const WriterState& state, const ScriptItem& item);
void EmitScrollBar(TextOutput& out, const WriterState& state, const ScriptItem& item);

}  // namespace dlg
