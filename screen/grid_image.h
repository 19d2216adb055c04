// A drawn screen as a picture, cell by cell through a console font: each
// cell its font glyph in the cell's foreground on its background, the way
// the text-mode display shows it.
#pragma once

#include <string>
#include <vector>

#include "screen/console_font.h"
#include "screen/screen_grid.h"

namespace dlg {

// A mark over a picture: the outline of `cells` (grid coordinates) in
// display colour `colour`, two font pixels wide on the inside of their
// edge, broken into dashes half a cell long where `dashed`.
struct CellOutline {
  CellRect cells;
  int colour = 15;
  bool dashed = false;
};

// The cells of `region` (on the grid, not empty) as a PNG file, each cell
// Width() by Height() of the font's pixels, enlarged `scale` times (1 to
// kScaleMax), in the display's 16 colours. A character the font has no
// glyph for is drawn as an open box, so a gap in the font is seen and not
// mistaken for a blank.
// Each of `outlines` is drawn over the cells, in order. The picture is made
// one pixel row at a time; one that PngFits refuses throws
// std::length_error before any of it is made.
std::string GridPng(const ScreenGrid& grid, const CellRect& region, const ConsoleFont& font,
                    int scale, const std::vector<CellOutline>& outlines = {});

}  // namespace dlg
