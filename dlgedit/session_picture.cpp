/*
 * Copies a terminal grid cell by cell into a ScreenGrid, folding the reverse style into the colour
 * attribute.
 */
#include "dlgedit/session_picture.h"

#include <algorithm>

namespace dlg {

ScreenGrid ToScreenGrid(const TermGrid& picture) {
  const int columns = std::clamp(picture.Columns(), 1, kScreenSideMax);
  const int rows = std::clamp(picture.Rows(), 1, kScreenSideMax);
  ScreenGrid grid(columns, rows);
  // An empty picture still makes a 1x1 grid, so the loops stop at the picture's own size too.
  for (int y = 0; y < std::min(rows, picture.Rows()); ++y) {
    for (int x = 0; x < std::min(columns, picture.Columns()); ++x) {
      const TermCell& cell = picture.At(x, y);
      std::uint8_t attr = cell.attr;
      if (cell.style & kReverseCell) attr = Attr(Background(attr), Foreground(attr));
      grid.At(x, y) = {cell.glyph, attr};
    }
  }
  return grid;
}

}  // namespace dlg
