// The drawn screen in the three forms dlgshow writes: plain characters,
// characters with ANSI colours for a terminal, and an SVG picture. Each
// returns the whole text, UTF-8, lines ended by LF.
#pragma once

#include <string>

#include "dlgshow/screen_grid.h"

namespace dlg {

// The size of one cell in the SVG picture, in pixels.
inline constexpr int kSvgCellWidth = 10;
inline constexpr int kSvgCellHeight = 20;

// 25 lines of glyphs, trailing blanks left out.
std::string PlainGrid(const ScreenGrid& grid);

// 25 lines; each line ends where its last drawn cell ends, then resets the
// colours.
std::string AnsiGrid(const ScreenGrid& grid);

// Cells as coloured rectangles, glyphs as monospace text.
std::string SvgGrid(const ScreenGrid& grid);

// The SGR parameters of a display colour (0 to 15): 30 to 37 and 90 to 97
// for the foreground; 10 more for the background.
int AnsiForeground(int colour);

}  // namespace dlg
