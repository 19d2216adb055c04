// A drawn screen in three text forms: plain characters,
// characters with ANSI colours for a terminal, and an SVG picture. Each
// returns the whole text, UTF-8, lines ended by LF.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "screen/screen_grid.h"

namespace dlg {

// The entity XML and HTML text take for `c` ("&amp;", "&lt;", "&gt;"), or
// null where the character stands for itself.
const char* XmlEntity(char32_t c);

// The size of one cell in the SVG picture, in pixels.
inline constexpr int kSvgCellWidth = 10;
inline constexpr int kSvgCellHeight = 20;

// Each writer shows the cells of `region` (on the grid, not empty), or the
// whole grid: one line, or one row of the picture, per row of it.

// Glyphs, trailing blanks left out.
std::string PlainGrid(const ScreenGrid& grid, const CellRect& region);
inline std::string PlainGrid(const ScreenGrid& grid) { return PlainGrid(grid, grid.Whole()); }

// Each line ends where its last drawn cell ends, then resets the colours.
std::string AnsiGrid(const ScreenGrid& grid, const CellRect& region);
inline std::string AnsiGrid(const ScreenGrid& grid) { return AnsiGrid(grid, grid.Whole()); }

// A control of the picture: the cells it was drawn on and what a viewer
// shows for it on hover.
struct SvgControl {
  std::size_t number = 0;  // from 1, in file order
  CellRect cells;
  std::string description;  // UTF-8
};

// Cells as coloured rectangles, box-drawing characters as strokes, blocks
// and shades as rectangles, other glyphs as monospace text; each of
// `controls` a group "control-N" with a title over its cells.
std::string SvgGrid(const ScreenGrid& grid, const CellRect& region,
                    const std::vector<SvgControl>& controls = {});
inline std::string SvgGrid(const ScreenGrid& grid) { return SvgGrid(grid, grid.Whole()); }

// A display colour (0 to 15) as SVG and CSS write it, "#rrggbb".
std::string HexColour(int colour);

// The SGR parameters of a display colour (0 to 15): 30 to 37 and 90 to 97
// for the foreground; 10 more for the background.
int AnsiForeground(int colour);

}  // namespace dlg
