// What every panel of the editor shares in its look: the panel's own
// colours and the header line it begins with.
#pragma once

#include <cstdint>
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

}  // namespace dlg
