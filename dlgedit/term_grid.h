// The finished picture of the editor's whole screen: one cell per terminal
// position, each a character, a colour attribute in the display's 16
// colours (low nibble the foreground, high nibble the background) and a
// style. The core draws it in full; a user interface only copies it out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell_rect.h"

namespace dlg {

enum CellStyle : std::uint8_t {
  kPlainCell = 0,
  // Shown in reverse video: what is selected, also without colours.
  kReverseCell = 1,
  kBoldCell = 2,
  // A hot-key letter where no colour marks it.
  kUnderlineCell = 4,
};

struct TermCell {
  char32_t glyph = U' ';
  std::uint8_t attr = 0x07;
  std::uint8_t style = kPlainCell;
  bool operator==(const TermCell&) const = default;
};

class TermGrid {
 public:
  TermGrid() = default;
  TermGrid(int columns, int rows) { Resize(columns, rows); }

  void Resize(int columns, int rows);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  CellRect Whole() const { return {0, 0, columns_, rows_}; }

  bool Inside(int column, int row) const { return Whole().Contains(column, row); }
  const TermCell& At(int column, int row) const { return cells_[Index(column, row)]; }
  TermCell& At(int column, int row) { return cells_[Index(column, row)]; }

  // Writes that fall outside the grid are dropped.
  void Put(int x, int y, char32_t glyph, std::uint8_t attr, std::uint8_t style = kPlainCell);
  void Fill(const CellRect& area, char32_t glyph, std::uint8_t attr);
  // UTF-8 `text` from (x, y) rightwards, cut at `limit` cells when given;
  // returns the column after the last cell written.
  int Text(int x, int y, std::string_view text, std::uint8_t attr, int limit = -1,
           std::uint8_t style = kPlainCell);
  // Turns reverse video on for the cells of a row.
  void Reverse(int left, int right, int y);

  // Row `y` from column `from` on as UTF-8, trailing blanks dropped: what a
  // test compares.
  std::string RowText(int y, int from = 0) const;
  // Every row, each ended by "\n".
  std::string Picture() const;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  int columns_ = 0;
  int rows_ = 0;
  std::vector<TermCell> cells_;
};

}  // namespace dlg
