// How a failed comparison shows a rectangle of cells: its corners, as the
// editor's status line gives them, not its bytes.
#pragma once

#include <ostream>

#include "screen/cell_rect.h"

namespace dlg {

inline void PrintTo(const CellRect& r, std::ostream* os) {
  *os << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
}

}  // namespace dlg
