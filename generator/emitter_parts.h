// Pieces the control emitters share: the class and options arguments of a
// construction, its opening, and the statements that follow it.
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

// A class named "POptionButton" in any letter case. Its data is an OptionRec
// field named by the third option identifier, whatever the control's kind;
// only a button is also built from the option identifiers.
bool HasOptionButtonClass(const ScriptItem& item);
bool IsOptionButtonClass(std::string_view className);

// `className`, or `replacement` when it names `compared` in any letter case.
std::string SubstitutedClass(const ScriptItem& item, std::string_view compared,
                             std::string_view replacement);
// The same, where it lies: in the item's text or in `replacement`.
std::string_view SubstitutedClassView(const ScriptItem& item, std::string_view compared,
                                      std::string_view replacement);

// "DeFaultOpts", or the item's option identifiers joined.
std::string OptionsArgument(const ScriptItem& item);
// OptionsArgument written straight into `out`.
void WriteOptionsArgument(TextOutput& out, const ScriptItem& item);

// "<var> := New(<class>, Init(R, ": the opening most constructions share;
// the emitter writes the arguments after it.
void WriteConstructionStart(TextOutput& out, const ScriptItem& item, std::string_view className);

// "<dialog>^.Insert(<var>);"
void WriteInsertLine(TextOutput& out, const WriterState& state, const ScriptItem& item);

// Help context, options and event mask, then the insert line.
void WriteStandardTail(TextOutput& out, const WriterState& state, const ScriptItem& item);

}  // namespace dlg
