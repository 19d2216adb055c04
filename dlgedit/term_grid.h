// The finished picture of the editor's whole screen: one cell per terminal
// position, each a character, a colour attribute in the display's 16
// colours (low nibble the foreground, high nibble the background) and a
// style. The core draws it in full; a user interface only copies it out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  TermGrid(int width, int height) { Resize(width, height); }

  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const TermCell& At(int x, int y) const { return cells_[Index(x, y)]; }
  TermCell& At(int x, int y) { return cells_[Index(x, y)]; }

  // Writes that fall outside the grid are dropped.
  void Put(int x, int y, char32_t glyph, std::uint8_t attr, std::uint8_t style = kPlainCell);
  void Fill(int left, int top, int right, int bottom, char32_t glyph, std::uint8_t attr);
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
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<TermCell> cells_;
};

}  // namespace dlg
