// Drawing a loaded script as the text-mode screen shows it: the dialog at
// its bounds, then every control, in file order, at its bounds inside the
// dialog (control bounds count from the dialog's top left corner).
#pragma once

#include "dlgshow/dialog_colours.h"
#include "dlgshow/screen_grid.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Draws the dialog and its controls onto `grid`; what falls outside the
// dialog or the screen is clipped.
void DrawDialogScreen(const LoadedScript& script, ScreenGrid& grid);

// One control, drawn by `painter` (the control's own view).
void DrawControl(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter);

}  // namespace dlg
