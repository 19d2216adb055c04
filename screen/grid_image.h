// A drawn screen as pixels, cell by cell through a console font: each cell
// its font glyph in the cell's foreground on its background, the way the
// text-mode display shows it.
#pragma once

#include "screen/bitmap_image.h"
#include "screen/console_font.h"
#include "screen/screen_grid.h"

namespace dlg {

// The cells of `region` (on the grid, not empty), each Width() by Height()
// of the font's pixels. A character the font has no glyph for is drawn as
// an open box, so a gap in the font is seen and not mistaken for a blank.
RgbImage GridImage(const ScreenGrid& grid, const CellRect& region, const ConsoleFont& font);
inline RgbImage GridImage(const ScreenGrid& grid, const ConsoleFont& font) {
  return GridImage(grid, grid.Whole(), font);
}

// Whether the font draws `character` as the replacement box.
bool DrawnAsReplacement(const ConsoleFont& font, char32_t character);

}  // namespace dlg
