/*
 * Keeps a text screen's cells and draws into them through views with an origin and a clip
 * rectangle. Drawing calls take view coordinates, add the origin and drop what falls outside the
 * clip before a cell is touched. Nested views share their parent's grid by pointer, so the grid
 * must outlive them.
 */
#include "screen/screen_grid.h"

#include <algorithm>

#include "screen/dos_glyphs.h"

namespace dlg {

// The cells are counted from the clamped members, so columns_ and rows_ must stay declared before
// cells_; asking for 0 by 300 gives 1 by 255.
ScreenGrid::ScreenGrid(int columns, int rows)
    : columns_(std::clamp(columns, 1, kScreenSideMax)),
      rows_(std::clamp(rows, 1, kScreenSideMax)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

ViewPainter::ViewPainter(ScreenGrid& grid, int originX, int originY, const CellRect& clip)
    : grid_(&grid), originX_(originX), originY_(originY), clip_(clip.Intersect(grid.Whole())) {}

ViewPainter ViewPainter::Sub(const CellRect& bounds) const {
  const CellRect onScreen = bounds.Shifted(originX_, originY_);
  // The origin stays at the unclipped corner: with it at screen column -3, the view's column 3
  // lands on column 0.
  return ViewPainter(*grid_, onScreen.left, onScreen.top, clip_.Intersect(onScreen));
}

void ViewPainter::Put(int x, int y, char32_t glyph, std::uint8_t attr) {
  const int column = originX_ + x;
  const int row = originY_ + y;
  if (!clip_.Contains(column, row)) return;
  grid_->At(column, row) = Cell{glyph, attr};
}

void ViewPainter::Repeat(int x, int y, int count, char32_t glyph, std::uint8_t attr) {
  Fill({x, y, x + count, y + 1}, glyph, attr);
}

// Only the visible cells are visited: a script's bounds may span 65,535
// columns and rows.
void ViewPainter::Fill(const CellRect& area, char32_t glyph, std::uint8_t attr) {
  const CellRect onScreen = clip_.Intersect(
      {originX_ + area.left, originY_ + area.top, originX_ + area.right, originY_ + area.bottom});
  for (int row = onScreen.top; row < onScreen.bottom; ++row) {
    for (int column = onScreen.left; column < onScreen.right; ++column) {
      grid_->At(column, row) = Cell{glyph, attr};
    }
  }
}

CellRect ViewPainter::Visible() const {
  if (clip_.Empty()) return {};
  return {clip_.left - originX_, clip_.top - originY_, clip_.right - originX_,
          clip_.bottom - originY_};
}

int ViewPainter::Text(int x, int y, std::string_view bytes, std::uint8_t attr) {
  // x advances for clipped bytes too, so the result does not depend on what was visible.
  for (const char c : bytes) Put(x++, y, DisplayGlyph(static_cast<unsigned char>(c)), attr);
  return x;
}

int ViewPainter::HotText(int x, int y, std::string_view bytes, std::uint8_t attr,
                         std::uint8_t hotAttr) {
  bool hot = false;
  for (const char c : bytes) {
    if (c == '~') {
      hot = !hot;
      continue;
    }
    Put(x++, y, DisplayGlyph(static_cast<unsigned char>(c)), hot ? hotAttr : attr);
  }
  return x;
}

int ViewPainter::BackgroundAt(int x, int y) const {
  const int column = originX_ + x;
  const int row = originY_ + y;
  // A clipped position may lie off the grid, so the empty screen's background (0x07 >> 4, which is
  // 0) stands in.
  if (!clip_.Contains(column, row)) return Background(kScreenAttr);
  return Background(grid_->At(column, row).attr);
}

}  // namespace dlg
