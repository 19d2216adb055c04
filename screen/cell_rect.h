// A rectangle of cells, half-open: columns left to right - 1, rows top to
// bottom - 1, the way the scripts give an item's bounds. The drawing, the
// editing core and the editor's panels all measure with it.
#pragma once

#include <algorithm>

#include "scriptreader/script_item.h"

namespace dlg {

// Empty when either side is not positive.
struct CellRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  // Whether `inner` lies whole inside this one.
  bool Contains(const CellRect& inner) const {
    return inner.left >= left && inner.top >= top && inner.right <= right && inner.bottom <= bottom;
  }
  // The cells both hold; Empty when they do not meet.
  CellRect Intersect(const CellRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  // The smallest rectangle that holds both.
  CellRect Union(const CellRect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  // The same rectangle `dx` columns and `dy` rows further on.
  CellRect Shifted(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  bool operator==(const CellRect&) const = default;
};

// The cells an item covers, as its bounds give them (a control's relative to
// its dialog's interior corner, the dialog's on the screen).
inline CellRect BoundsOf(const ScriptItem& item) {
  return {item.left, item.top, item.right, item.bottom};
}

}  // namespace dlg
