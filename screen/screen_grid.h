// The text-mode screen a dialog is drawn on: 80 columns by 25 rows of
// character cells unless another text mode is asked for, each cell a glyph
// and a colour attribute (low nibble the foreground, high nibble the
// background, in the display's 16 colours).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/cell_rect.h"

namespace dlg {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
// The largest screen a grid is made for, either way.
inline constexpr int kScreenSideMax = 255;

// Light grey on black: the empty screen.
inline constexpr std::uint8_t kScreenAttr = 0x07;

struct Cell {
  char32_t glyph = U' ';
  std::uint8_t attr = kScreenAttr;
  bool operator==(const Cell&) const = default;
};

constexpr int Foreground(std::uint8_t attr) { return attr & 0x0F; }
constexpr int Background(std::uint8_t attr) { return attr >> 4; }
constexpr std::uint8_t Attr(int foreground, int background) {
  return static_cast<std::uint8_t>((background & 0x0F) << 4 | (foreground & 0x0F));
}

// An empty screen of `columns` by `rows` cells (each 1 to kScreenSideMax).
class ScreenGrid {
 public:
  explicit ScreenGrid(int columns = kScreenColumns, int rows = kScreenRows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  CellRect Whole() const { return {0, 0, columns_, rows_}; }

  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }
  Cell& At(int column, int row) { return cells_[Index(column, row)]; }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
};

// Draws into one view of the screen: coordinates relative to `origin`,
// everything outside `clip` (screen coordinates) dropped. A view is never
// drawn outside its owner or the screen, so no bounds in a script can
// reach past the grid.
class ViewPainter {
 public:
  ViewPainter(ScreenGrid& grid, int originX, int originY, const CellRect& clip);

  // A painter for a view at `bounds` inside this one, clipped to both.
  ViewPainter Sub(const CellRect& bounds) const;

  void Put(int x, int y, char32_t glyph, std::uint8_t attr);
  // `count` copies of `glyph` from (x, y) to the right.
  void Repeat(int x, int y, int count, char32_t glyph, std::uint8_t attr);
  void Fill(const CellRect& area, char32_t glyph, std::uint8_t attr);
  // Script bytes shown through the display's character set; returns the
  // column after the last one written.
  int Text(int x, int y, std::string_view bytes, std::uint8_t attr);
  // A text with hot keys: the characters between "~" marks get `hotAttr`,
  // the marks themselves are not shown.
  int HotText(int x, int y, std::string_view bytes, std::uint8_t attr, std::uint8_t hotAttr);
  // The part of the view that reaches the screen, in view coordinates.
  CellRect Visible() const;
  // The background colour already under (x, y), for shadows drawn over it.
  int BackgroundAt(int x, int y) const;

 private:
  ScreenGrid* grid_;
  int originX_;
  int originY_;
  CellRect clip_;
};

// The number of cells a text with "~" marks takes. Inline, so that what
// measures a text against its bounds needs no more than this header.
inline int HotTextWidth(std::string_view bytes) {
  return static_cast<int>(
      std::count_if(bytes.begin(), bytes.end(), [](char c) { return c != '~'; }));
}

}  // namespace dlg
