#include "designer/overlaps.h"

#include <algorithm>

namespace dlg {
CellBounds CellBoundsOf(const ScriptItem& item) {
  return {item.left, item.top, item.right, item.bottom};
}

std::uint64_t PlaceIndex::KeyOf(CellBounds b) {
  auto bits = [](std::int16_t v) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v));
  };
  return bits(b.left) | bits(b.top) << 16 | bits(b.right) << 32 | bits(b.bottom) << 48;
}

std::uint32_t PlaceIndex::CellKey(int column, int row) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(column)) << 16 |
         static_cast<std::uint16_t>(row);
}

void PlaceIndex::Add(std::size_t control, CellBounds bounds) {
  if (!bounds.HasCell()) return;
  const auto [found, isNew] = at_.emplace(KeyOf(bounds), 0);
  if (isNew) {
    std::uint32_t id = 0;
    if (!free_.empty()) {
      id = free_.back();
      free_.pop_back();
    } else {
      id = static_cast<std::uint32_t>(places_.size());
      places_.emplace_back();
    }
    places_[id].bounds = bounds;
    found->second = id;
    if (CellCount(bounds) > kWideCells) {
      wide_.push_back(id);
    } else {
      ForEachCell(bounds, [&](int x, int y) { cells_[CellKey(x, y)].push_back(id); });
    }
  }
  std::vector<std::size_t>& controls = places_[found->second].controls;
  if (controls.empty() || controls.back() < control) {
    controls.push_back(control);
  } else {
    controls.insert(std::lower_bound(controls.begin(), controls.end(), control), control);
  }
}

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

void PlaceIndex::Clear() {
  places_.clear();
  free_.clear();
  at_.clear();
  cells_.clear();
  wide_.clear();
}

EarlierOverlaps PlaceIndex::EarlierOf(std::size_t control, CellBounds bounds) const {
  EarlierOverlaps result;
  ForEachPlace(bounds, [&](const Place& place) {
    const auto earlier = static_cast<std::size_t>(
        std::lower_bound(place.controls.begin(), place.controls.end(), control) -
        place.controls.begin());
    if (earlier == 0) return;
    result.count += earlier;
    result.first = std::min(result.first, place.controls.front());
  });
  return result;
}

}  // namespace dlg
