// What every panel of the editor shares in its look: the panel's own
// colours and the header line it begins with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dlgedit/term_grid.h"
#include "screen/cell_rect.h"

namespace dlg {

inline constexpr std::uint8_t kPanelAttr = 0x07;   // light grey on black
inline constexpr std::uint8_t kHeaderAttr = 0x1F;  // white on blue

// A panel's first line: `text` on the header colour across the panel's
// width, cut where the panel ends.
inline void DrawPanelHeader(TermGrid& grid, const CellRect& area, std::string_view text) {
  grid.Fill({area.left, area.top, area.right, area.top + 1}, U' ', kHeaderAttr);
  grid.Text(area.left + 1, area.top, text, kHeaderAttr, area.Width() - 1);
}

// The rows of a list that lie outside its panel, above and below the ones
// shown.
struct HiddenRows {
  std::size_t above = 0;
  std::size_t below = 0;
};

// What lies outside a panel of `rows` rows that shows a list of `count` from
// row `first` on.
inline HiddenRows HiddenOf(std::size_t first, int rows, std::size_t count) {
  const std::size_t end = std::min(count, first + static_cast<std::size_t>(std::max(0, rows)));
  return {std::min(first, count), count - end};
}

// A header whose list may be cut by a small screen: the rows out of sight
// are counted at its right end, an up arrow before the rows above and a down
// arrow before the rows below, so that a panel showing five rows says when
// more follow; the header's own text gives way to them.
inline void DrawPanelHeader(TermGrid& grid, const CellRect& area, std::string_view text,
                            HiddenRows hidden) {
  std::string marks;
  int cells = 0;
  auto mark = [&](std::string_view arrow, std::size_t rows) {
    if (rows == 0) return;
    const std::string count = std::to_string(rows);
    if (!marks.empty()) marks += ' ';
    marks += arrow;
    marks += count;
    cells += (cells == 0 ? 1 : 2) + static_cast<int>(count.size());
  };
  mark("\u25B2", hidden.above);
  mark("\u25BC", hidden.below);
  if (marks.empty()) {
    DrawPanelHeader(grid, area, text);
    return;
  }
  const int marksLeft = area.right - 1 - cells;
  grid.Fill({area.left, area.top, area.right, area.top + 1}, U' ', kHeaderAttr);
  grid.Text(area.left + 1, area.top, text, kHeaderAttr, std::max(0, marksLeft - 1 - area.left - 1));
  const int marksX = std::max(area.left, marksLeft);
  grid.Text(marksX, area.top, marks, kHeaderAttr, area.right - marksX);
}

}  // namespace dlg
