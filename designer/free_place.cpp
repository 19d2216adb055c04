#include "designer/free_place.h"

#include <algorithm>
#include <vector>

#include "designer/format_commands.h"

namespace dlg {
namespace {

// The most cells looked at either way: more than any screen shows.
constexpr int kLookMax = 512;

// Counts of covered cells over rectangles in constant time: entry (x, y)
// holds the covered cells left of column x and above row y.
class CoverCounts {
 public:
  CoverCounts(const Document& document, const CellRect& area)
      : width_(area.Width()),
        height_(area.Height()),
        sums_(static_cast<std::size_t>((width_ + 1) * (height_ + 1)), 0) {
    std::vector<int> covered(static_cast<std::size_t>(width_ * height_), 0);
    for (std::size_t i = 0; i < document.Size(); ++i) {
      const ScriptItem& c = document.Control(i);
      const int left = std::max<int>(c.left, area.left) - area.left;
      const int right = std::min<int>(c.right, area.right) - area.left;
      const int top = std::max<int>(c.top, area.top) - area.top;
      const int bottom = std::min<int>(c.bottom, area.bottom) - area.top;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) covered[static_cast<std::size_t>(y * width_ + x)] = 1;
      }
    }
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Sum(x + 1, y + 1) = covered[static_cast<std::size_t>(y * width_ + x)] + Sum(x, y + 1) +
                            Sum(x + 1, y) - Sum(x, y);
      }
    }
  }

  // True when no covered cell lies in the cells from (x, y), in area cells.
  bool Free(int x, int y, int width, int height) const {
    return Sum(x + width, y + height) - Sum(x, y + height) - Sum(x + width, y) + Sum(x, y) == 0;
  }

 private:
  int& Sum(int x, int y) { return sums_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }
  int Sum(int x, int y) const { return sums_[static_cast<std::size_t>(y * (width_ + 1) + x)]; }

  int width_;
  int height_;
  std::vector<int> sums_;
};

}  // namespace

std::optional<std::pair<int, int>> FreePlace(const Document& document, int width, int height,
                                             int column, int row) {
  CellRect area = InteriorOf(document.Dialog());
  area.right = std::min(area.right, area.left + kLookMax);
  area.bottom = std::min(area.bottom, area.top + kLookMax);
  const int areaWidth = area.Width();
  const int areaHeight = area.Height();
  if (width <= 0 || height <= 0 || width > areaWidth || height > areaHeight) return std::nullopt;
  const CoverCounts counts(document, area);
  // The corners a control of this size can take, in area cells.
  const int columns = areaWidth - width + 1;
  const int rows = areaHeight - height + 1;
  int startX = std::clamp(column - area.left, 0, columns - 1);
  int startY = std::clamp(row - area.top, 0, rows - 1);
  if (column - area.left >= columns) {  // no room left on that row: the next one
    startX = 0;
    startY = startY + 1 < rows ? startY + 1 : 0;
  }
  const long places = static_cast<long>(columns) * rows;
  const long start = static_cast<long>(startY) * columns + startX;
  for (long k = 0; k < places; ++k) {
    const long at = (start + k) % places;
    const int x = static_cast<int>(at % columns);
    const int y = static_cast<int>(at / columns);
    if (counts.Free(x, y, width, height)) return std::pair{area.left + x, area.top + y};
  }
  return std::nullopt;
}

}  // namespace dlg
