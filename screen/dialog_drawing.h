// Drawing a loaded script as the text-mode screen shows it: the dialog at
// its bounds, then every control, in file order, at its bounds inside the
// dialog (control bounds count from the dialog's top left corner).
//
// The entry for a program: make a ScreenGrid of the screen size wanted,
// DrawDialogScreen onto it, and hand the grid to a writer (grid_writers.h
// for text, ANSI and SVG).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/dialog_colours.h"
#include "screen/screen_grid.h"
#include "scriptreader/loaded_script.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Draws the dialog and its controls onto `grid`; what falls outside the
// dialog or the grid is clipped. Returns, for each control in file order,
// the part of the grid it was drawn on (empty when none of it shows).
std::vector<CellRect> DrawDialogScreen(const LoadedScript& script, ScreenGrid& grid);
// The same for a dialog and controls held elsewhere (an editor's document),
// drawn without a script made of them; only the cells `within` are sure to
// be drawn (the part of the grid that is to be shown).
void DrawDialogScreen(const ScriptItem& dialog, const std::vector<const ScriptItem*>& controls,
                      const CellRect& within, ScreenGrid& grid);

// Draws the dialog with only its control number `index` (0 for the first in
// file order) and returns the part of the screen that shows that control:
// its bounds and one cell round them, as far as the dialog and the screen
// reach. Empty when no part of the control is on the grid.
CellRect DrawOneControl(const LoadedScript& script, std::size_t index, ScreenGrid& grid);

// A kind as the table of kinds describes it for people ("button", "list
// box").
std::string_view KindName(ItemKind kind);

// "control N: kind, class name, variable name" in UTF-8, the names left
// out where the script gives none and a kind the target library lacks
// marked "(unsupported)"; `number` counts from 1.
std::string ControlDescription(const ScriptItem& control, std::size_t number);

// One control, drawn by `painter` (the control's own view).
void DrawControl(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter);

}  // namespace dlg
