// Statements every control shares (its bounds, help context, options and
// event mask) and the small texts the constructors take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_output.h"
#include "generator/flag_format.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Labels and histories set their bounds two blanks in; everything else at
// the start of the line.
enum class BoundsIndent { kNone, kTwoBlanks };

// The two lines that set R to the item's bounds.
void WriteBounds(TextOutput& out, const ScriptItem& item, BoundsIndent indent);

// "<target>^.HelpCtx := <name or number>;" unless there is no context.
void WriteHelpCtx(TextOutput& out, std::string_view target, std::string_view name,
                  std::uint16_t number);

// "<target>^.<field> := " and then either the outright value or the field
// itself followed by the change from `defaultWord` to `wanted`.
void WriteMaskLine(TextOutput& out, std::string_view target, std::string_view field,
                   std::uint16_t wanted, std::uint16_t defaultWord, FlagFormatter formatter);

// The Options and EventMask lines, each only when the word differs from
// its default.
void WriteOptionsAndEventMask(TextOutput& out, const ScriptItem& item, std::string_view target);

// A Pascal string literal, or the expression after a leading "@".
std::string QuoteText(std::string_view text);

// QuoteText written straight into `out`.
void WriteQuoted(TextOutput& out, std::string_view text);

// The leading non-empty option identifiers joined with " + ".
std::string JoinOptionIds(const ScriptItem& item);

}  // namespace dlg
