// The editor's picture in the drawing library's grid, so the writers that
// make dlgshow's text and SVG pictures draw the editor's screen too: what
// the documentation shows is what a session drew.
#pragma once

#include "dlgedit/term_grid.h"
#include "screen/screen_grid.h"

namespace dlg {

// The cells of `picture` (cut to the largest screen a ScreenGrid holds);
// reverse video swaps a cell's colours, as a terminal shows it.
ScreenGrid ToScreenGrid(const TermGrid& picture);

}  // namespace dlg
