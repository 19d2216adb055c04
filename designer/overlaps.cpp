/*
 * Keeps the controls' rectangles sorted by the cells they touch and counts, for a given rectangle,
 * the overlapping controls with a lower index. Controls with equal bounds share one place, so a
 * pile of them is looked at once. The index is filled in one of two ways: Add and Remove keep a
 * hashed grid up to date, while AddWhole collects everything for one Seal, which lays it out in
 * flat arrays. Places over many cells stay out of the grid in a list of their own.
 */
#include "designer/overlaps.h"

#include <algorithm>

namespace dlg {
CellBounds CellBoundsOf(const ScriptItem& item) {
  return {item.left, item.top, item.right, item.bottom};
}

// Packs the four edges into 16 bits each, left lowest: 1, 2, 3, 4 gives 0x0004000300020001. Going
// through the unsigned type keeps a negative edge from spilling ones into the others. Seal unpacks
// in the same order.
std::uint64_t PlaceIndex::KeyOf(CellBounds b) {
  auto bits = [](std::int16_t v) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v));
  };
  return bits(b.left) | bits(b.top) << 16 | bits(b.right) << 32 | bits(b.bottom) << 48;
}

// Column above, row below, so column -1, row 2 gives 0xFFFF0002. Both must fit in 16 bits for keys
// to stay distinct.
std::uint32_t PlaceIndex::CellKey(int column, int row) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(column)) << 16 |
         static_cast<std::uint16_t>(row);
}

// Keeps each place's controls in ascending order, which Remove and EarlierOf need for their binary
// search. A control is to be added once: a repeat would be counted twice.
void PlaceIndex::Add(std::size_t control, CellBounds bounds) {
  if (!bounds.HasCell()) return;
  const auto [found, isNew] = at_.emplace(KeyOf(bounds), 0);
  if (isNew) {
    std::uint32_t id = 0;
    if (!free_.empty()) {
      // A freed place has no controls left, so only its bounds need setting.
      id = free_.back();
      free_.pop_back();
    } else {
      id = static_cast<std::uint32_t>(places_.size());
      places_.emplace_back();
    }
    places_[id].bounds = bounds;
    found->second = id;
    Grid(id, bounds);
  }
  std::vector<std::size_t>& controls = places_[found->second].controls;
  if (controls.empty() || controls.back() < control) {
    controls.push_back(control);
  } else {
    controls.insert(std::lower_bound(controls.begin(), controls.end(), control), control);
  }
}

// Remove repeats this test on the same bounds to know where the id was put.
void PlaceIndex::Grid(std::uint32_t id, CellBounds bounds) {
  if (CellCount(bounds) > kWideCells) {
    wide_.push_back(id);
  } else {
    ForEachCell(bounds, [&](int x, int y) { cells_[CellKey(x, y)].push_back(id); });
  }
}

void PlaceIndex::AddWhole(std::size_t control, CellBounds bounds) {
  if (bounds.HasCell()) pending_.emplace_back(KeyOf(bounds), control);
}

void PlaceIndex::Seal() {
  sealed_ = true;
  // By place, each place's controls lowest first. Controls laid out row by
  // row, or piled at one place, come so already.
  if (!std::is_sorted(pending_.begin(), pending_.end())) {
    std::sort(pending_.begin(), pending_.end());
  }
  flatControls_.reserve(pending_.size());
  flatPlaces_.reserve(pending_.size());
  // Each run of equal keys becomes one place with a half-open range: controls 1 and 4 at one place
  // and 2 at the next give [0, 2) and [2, 3).
  for (std::size_t k = 0; k < pending_.size();) {
    const std::uint64_t key = pending_[k].first;
    FlatPlace place;
    place.bounds = {static_cast<std::int16_t>(key & 0xFFFF),
                    static_cast<std::int16_t>(key >> 16 & 0xFFFF),
                    static_cast<std::int16_t>(key >> 32 & 0xFFFF),
                    static_cast<std::int16_t>(key >> 48 & 0xFFFF)};
    place.begin = static_cast<std::uint32_t>(flatControls_.size());
    for (; k < pending_.size() && pending_[k].first == key; ++k) {
      flatControls_.push_back(pending_[k].second);
    }
    place.end = static_cast<std::uint32_t>(flatControls_.size());
    flatPlaces_.push_back(place);
  }
  pending_ = {};

  // The cells the narrow places span, and how many entries they make.
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  std::size_t entries = 0;
  for (std::uint32_t id = 0; id < flatPlaces_.size(); ++id) {
    const CellBounds& b = flatPlaces_[id].bounds;
    if (CellCount(b) > kWideCells) {
      wide_.push_back(id);
      continue;
    }
    // Right and bottom lie just outside the rectangle, hence the - 1.
    const int bx0 = CellOf(b.left, kCellColumns);
    const int by0 = CellOf(b.top, kCellRows);
    const int bx1 = CellOf(b.right - 1, kCellColumns);
    const int by1 = CellOf(b.bottom - 1, kCellRows);
    // An end before the start means no narrow place has been seen yet.
    if (x1 < x0) {
      x0 = bx0, y0 = by0, x1 = bx1, y1 = by1;
    } else {
      x0 = std::min(x0, bx0), y0 = std::min(y0, by0);
      x1 = std::max(x1, bx1), y1 = std::max(y1, by1);
    }
    entries += static_cast<std::size_t>(CellCount(b));
  }
  if (x1 < x0) return;
  const auto columns = static_cast<std::size_t>(x1 - x0 + 1);
  const auto rows = static_cast<std::size_t>(y1 - y0 + 1);
  // With 100 entries the table may have up to 4496 cells.
  if (columns * rows > 4 * entries + 4096) {
    // Too thin for a table: the hashed cells.
    for (std::uint32_t id = 0; id < flatPlaces_.size(); ++id) {
      const CellBounds& b = flatPlaces_[id].bounds;
      // Wide places are already listed above and must not be listed again. The ids stored here
      // number flatPlaces_, not places_.
      if (CellCount(b) <= kWideCells) Grid(id, b);
    }
    return;
  }
  flatLeft_ = x0;
  flatTop_ = y0;
  flatColumns_ = static_cast<int>(columns);
  flatRows_ = static_cast<int>(rows);
  flatStart_.assign(columns * rows + 1, 0);
  auto each = [&](auto&& at) {
    for (std::uint32_t id = 0; id < flatPlaces_.size(); ++id) {
      const CellBounds& b = flatPlaces_[id].bounds;
      if (CellCount(b) > kWideCells) continue;
      ForEachCell(b, [&](int x, int y) {
        at(id, static_cast<std::size_t>(y - y0) * columns + static_cast<std::size_t>(x - x0));
      });
    }
  };
  // Counts, then running sums, then the fill: cells with 2, 0 and 1 entries start at 0, 2 and 2,
  // with 3 as the end.
  each([&](std::uint32_t, std::size_t k) { ++flatStart_[k + 1]; });
  for (std::size_t k = 1; k < flatStart_.size(); ++k) flatStart_[k] += flatStart_[k - 1];
  flatEntries_.resize(entries);
  std::vector<std::uint32_t> next(flatStart_.begin(), flatStart_.end() - 1);
  each([&](std::uint32_t id, std::size_t k) {
    flatEntries_[next[k]++] = {flatPlaces_[id].bounds, id};
  });
}

// Needs the very bounds given to Add. Controls from AddWhole are not in at_, so nothing happens
// for them.
void PlaceIndex::Remove(std::size_t control, CellBounds bounds) {
  if (!bounds.HasCell()) return;
  const auto found = at_.find(KeyOf(bounds));
  if (found == at_.end()) return;
  const std::uint32_t id = found->second;
  std::vector<std::size_t>& controls = places_[id].controls;
  const auto it = std::lower_bound(controls.begin(), controls.end(), control);
  if (it != controls.end() && *it == control) controls.erase(it);
  if (!controls.empty()) return;
  // The place is left: out of the grid, its entry free for another.
  auto drop = [id](std::vector<std::uint32_t>& ids) {
    // The id must be present, as erasing at the end is undefined; Grid put it there.
    ids.erase(std::find(ids.begin(), ids.end(), id));
  };
  if (CellCount(bounds) > kWideCells) {
    drop(wide_);
  } else {
    ForEachCell(bounds, [&](int x, int y) {
      const auto cell = cells_.find(CellKey(x, y));
      drop(cell->second);
      if (cell->second.empty()) cells_.erase(cell);
    });
  }
  at_.erase(found);
  free_.push_back(id);
}

void PlaceIndex::Reserve(std::size_t controls) {
  places_.reserve(controls);
  at_.reserve(controls);
  cells_.reserve(controls / 4);
}

// Needed before the index is filled and sealed again, as Seal appends to these arrays.
void PlaceIndex::Clear() {
  places_.clear();
  free_.clear();
  at_.clear();
  cells_.clear();
  wide_.clear();
  sealed_ = false;
  pending_.clear();
  flatPlaces_.clear();
  flatControls_.clear();
  flatColumns_ = flatRows_ = 0;
  flatStart_.clear();
  flatEntries_.clear();
}

EarlierOverlaps PlaceIndex::EarlierOf(std::size_t control, CellBounds bounds) const {
  EarlierOverlaps result;
  ForEachPlace(bounds, [&](std::span<const std::size_t> controls) {
    // The position equals the number of lower controls: for 9 in {2, 5, 9} it is 2, and the
    // control itself is left out.
    const auto earlier = static_cast<std::size_t>(
        std::lower_bound(controls.begin(), controls.end(), control) - controls.begin());
    if (earlier == 0) return;
    result.count += earlier;
    result.first = std::min(result.first, controls.front());
  });
  return result;
}

}  // namespace dlg
