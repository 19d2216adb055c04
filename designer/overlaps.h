// Which controls overlap which, for the problems list: the controls kept by
// their bounds in a grid of cells, controls with the same bounds as one
// place, so that a search costs what it finds and a pile of n controls at
// one place is one entry, not n.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "designer/document.h"

namespace dlg {

// Bounds as the problems list reads them: half-open, columns left to
// right - 1 and rows top to bottom - 1.
struct CellBounds {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  bool operator==(const CellBounds&) const = default;
  bool HasCell() const { return right > left && bottom > top; }
};
CellBounds CellBoundsOf(const ScriptItem& item);

struct EarlierOverlaps {
  std::size_t first = kDialogIndex;  // none
  std::size_t count = 0;
};

class PlaceIndex {
 public:
  // Controls may come and go in any order; a control without a cell is
  // kept nowhere.
  void Add(std::size_t control, CellBounds bounds);
  void Remove(std::size_t control, CellBounds bounds);
  void Clear();
  void Reserve(std::size_t controls);
  // A whole set made once: every control given to AddWhole, then Seal()
  // before the first search. The places then lie in one flat array and the
  // grid in one flat table, built once; such an index follows no edit.
  void ReserveWhole(std::size_t controls) { pending_.reserve(controls); }
  void AddWhole(std::size_t control, CellBounds bounds);
  void Seal();

  // For `control` at `bounds`: the first control created before it that
  // shares a cell with it, and how many of those there are.
  EarlierOverlaps EarlierOf(std::size_t control, CellBounds bounds) const;

  // Calls `visit(c)` for each control after `control` that shares a cell
  // with `bounds`.
  template <typename Visit>
  void ForEachLaterOverlapping(std::size_t control, CellBounds bounds, Visit&& visit) const {
    ForEachPlace(bounds, [&](std::span<const std::size_t> controls) {
      auto it = std::upper_bound(controls.begin(), controls.end(), control);
      for (; it != controls.end(); ++it) visit(*it);
    });
  }

 private:
  struct Place {
    CellBounds bounds;
    std::vector<std::size_t> controls;  // lowest first
  };
  // Grid cells are this many columns by this many rows; a place that spans
  // more cells than kWideCells is kept in a list of its own.
  static constexpr int kCellColumns = 32;
  static constexpr int kCellRows = 8;
  static constexpr long kWideCells = 64;

  static std::uint64_t KeyOf(CellBounds b);
  static std::uint32_t CellKey(int column, int row);
  // The cell a coordinate falls in: floor division, for negative ones too.
  static int CellOf(int value, int size) {
    return value >= 0 ? value / size : -((-value + size - 1) / size);
  }
  static long CellCount(CellBounds b) {
    const long columns = CellOf(b.right - 1, kCellColumns) - CellOf(b.left, kCellColumns) + 1;
    const long rows = CellOf(b.bottom - 1, kCellRows) - CellOf(b.top, kCellRows) + 1;
    return columns * rows;
  }
  static bool Meet(const CellBounds& a, const CellBounds& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
  }
  template <typename Each>
  static void ForEachCell(CellBounds b, Each&& each) {
    const int x0 = CellOf(b.left, kCellColumns);
    const int x1 = CellOf(b.right - 1, kCellColumns);
    const int y0 = CellOf(b.top, kCellRows);
    const int y1 = CellOf(b.bottom - 1, kCellRows);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) each(x, y);
    }
  }

  // A sealed place: its controls are flatControls_[begin, end).
  struct FlatPlace {
    CellBounds bounds;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };
  const CellBounds& BoundsOf(std::uint32_t id) const {
    return sealed_ ? flatPlaces_[id].bounds : places_[id].bounds;
  }
  std::span<const std::size_t> ControlsOf(std::uint32_t id) const {
    if (!sealed_) return places_[id].controls;
    return {flatControls_.data() + flatPlaces_[id].begin,
            flatControls_.data() + flatPlaces_[id].end};
  }
  // Place `id` into the grid: the wide list or each of its cells.
  void Grid(std::uint32_t id, CellBounds bounds);

  // Calls `visit(controls)` once for each place that shares a cell with
  // `bounds`, with that place's controls, lowest first.
  template <typename Visit>
  void ForEachPlace(CellBounds bounds, Visit&& visit) const {
    if (!bounds.HasCell()) return;
    for (const std::uint32_t id : wide_) {
      if (Meet(BoundsOf(id), bounds)) visit(ControlsOf(id));
    }
    const int qx0 = CellOf(bounds.left, kCellColumns);
    const int qy0 = CellOf(bounds.top, kCellRows);
    // A place kept in several cells is taken in the first cell it shares
    // with the search.
    auto inCell = [&](int x, int y, std::span<const std::uint32_t> ids) {
      for (const std::uint32_t id : ids) {
        const CellBounds& place = BoundsOf(id);
        if (!Meet(place, bounds)) continue;
        if (std::max(CellOf(place.left, kCellColumns), qx0) == x &&
            std::max(CellOf(place.top, kCellRows), qy0) == y) {
          visit(ControlsOf(id));
        }
      }
    };
    if (flatColumns_ > 0) {
      // The flat table: only its cells can hold a place.
      const int x0 = std::max(qx0, flatLeft_);
      const int y0 = std::max(qy0, flatTop_);
      const int x1 = std::min(CellOf(bounds.right - 1, kCellColumns), flatLeft_ + flatColumns_ - 1);
      const int y1 = std::min(CellOf(bounds.bottom - 1, kCellRows), flatTop_ + flatRows_ - 1);
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const auto k = static_cast<std::size_t>((y - flatTop_) * flatColumns_ + (x - flatLeft_));
          for (std::uint32_t e = flatStart_[k]; e < flatStart_[k + 1]; ++e) {
            const FlatEntry& entry = flatEntries_[e];
            if (!Meet(entry.bounds, bounds)) continue;
            if (std::max(CellOf(entry.bounds.left, kCellColumns), qx0) == x &&
                std::max(CellOf(entry.bounds.top, kCellRows), qy0) == y) {
              visit(ControlsOf(entry.id));
            }
          }
        }
      }
      return;
    }
    if (CellCount(bounds) > static_cast<long>(cells_.size())) {
      // A search over more cells than are kept: through the kept ones.
      for (const auto& [key, ids] : cells_) {
        inCell(static_cast<std::int16_t>(key >> 16), static_cast<std::int16_t>(key & 0xFFFF), ids);
      }
      return;
    }
    ForEachCell(bounds, [&](int x, int y) {
      const auto cell = cells_.find(CellKey(x, y));
      if (cell != cells_.end()) inCell(x, y, cell->second);
    });
  }

  std::vector<Place> places_;
  std::vector<std::uint32_t> free_;                      // places with no control left
  std::unordered_map<std::uint64_t, std::uint32_t> at_;  // bounds to place
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;

  // A whole set: the controls by place key until Seal(), then the places
  // and the flat grid (cells flatLeft_.. by flatTop_.., row by row; cell k
  // holds flatEntries_[flatStart_[k], flatStart_[k + 1]), each place with
  // its bounds beside it, so a search reads no place it does not meet).
  // With no flat table
  // (the places spread too thinly) the sealed places go in cells_.
  bool sealed_ = false;
  std::vector<std::pair<std::uint64_t, std::size_t>> pending_;
  std::vector<FlatPlace> flatPlaces_;
  std::vector<std::size_t> flatControls_;
  int flatLeft_ = 0;
  int flatTop_ = 0;
  int flatColumns_ = 0;
  int flatRows_ = 0;
  std::vector<std::uint32_t> flatStart_;
  struct FlatEntry {
    CellBounds bounds;
    std::uint32_t id = 0;
  };
  std::vector<FlatEntry> flatEntries_;
};

}  // namespace dlg
