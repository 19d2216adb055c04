/*
 * Stores the screen row by row in one vector that Resize must size first; writes are clipped
 * before the unchecked At, and RowText and Picture read the glyphs back without colours or styles.
 */
#include "dlgedit/term_grid.h"

#include <algorithm>

#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"

namespace dlg {

void TermGrid::Resize(int columns, int rows) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), TermCell{});
}

void TermGrid::Put(int x, int y, char32_t glyph, std::uint8_t attr, std::uint8_t style) {
  if (Inside(x, y)) At(x, y) = {glyph, attr, style};
}

void TermGrid::Fill(const CellRect& area, char32_t glyph, std::uint8_t attr) {
  const CellRect shown = area.Intersect(Whole());
  for (int y = shown.top; y < shown.bottom; ++y) {
    // With no style given the cell turns plain, so a fill also clears reverse video.
    for (int x = shown.left; x < shown.right; ++x) At(x, y) = {glyph, attr};
  }
}

int TermGrid::Text(int x, int y, std::string_view text, std::uint8_t attr, int limit,
                   std::uint8_t style) {
  for (const char32_t c : DecodeUtf8(text)) {
    if (limit == 0) break;
    // The column advances even when Put drops the cell: "abcd" from 78 in 80 columns returns 82.
    Put(x++, y, c, attr, style);
    if (limit > 0) --limit;
  }
  return x;
}

void TermGrid::Reverse(int left, int right, int y) {
  for (int x = std::max(left, 0); x < std::min(right, columns_); ++x) {
    if (Inside(x, y)) At(x, y).style |= kReverseCell;
  }
}

// Row y must lie in the grid, as At checks nothing.
std::string TermGrid::RowText(int y, int from) const {
  std::string row;
  int end = columns_;
  while (end > from && At(end - 1, y).glyph == U' ') --end;
  for (int x = std::max(from, 0); x < end; ++x) AppendUtf8(row, At(x, y).glyph);
  return row;
}

std::string TermGrid::Picture() const {
  std::string picture;
  for (int y = 0; y < rows_; ++y) picture += RowText(y) + "\n";
  return picture;
}

}  // namespace dlg
