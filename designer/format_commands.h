// The format commands on a selection of controls, each one undo step:
// lining edges and centres up on the primary control (the first picked),
// giving the others its width, height or size, centring the selection in
// the dialog's interior and spacing three or more evenly. A command that
// would change nothing records nothing and returns false.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "designer/editor.h"

namespace dlg {

enum class FormatCommand {
  kAlignLeft,
  kAlignRight,
  kAlignTop,
  kAlignBottom,
  kAlignCentresAcross,  // the same middle column as the primary control
  kAlignCentresDown,    // the same middle row
  kCentreAcross,        // the selection's box in the middle of the interior, across
  kCentreDown,
  kSpaceAcross,  // equal gaps between three or more, the outer two staying
  kSpaceDown,
  kSameWidth,
  kSameHeight,
  kSameSize,
};

struct FormatEntry {
  FormatCommand command;
  std::string_view name;  // as the format menu lists it
};

// Every command, in the order the format menu lists them.
std::span<const FormatEntry> FormatCommands();

// Why `command` cannot act on the selection now ("select two or more
// controls"), or nothing when it can.
std::optional<std::string_view> FormatRefusal(const Editor& editor, FormatCommand command);

bool ApplyFormat(Editor& editor, FormatCommand command);

// The interior of the dialog, inside its frame, in the dialog's own cells
// (where control bounds count from).
CellRect InteriorOf(const ScriptItem& dialog);

}  // namespace dlg
