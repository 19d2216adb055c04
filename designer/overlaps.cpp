/*
 * Finds, for each control, how many earlier ones share a cell with it and which comes first.
 * Controls are grouped into places by identical bounds, then a sweep over the places sorted by
 * left edge records which of them intersect, in both directions. The last pass turns those places
 * back into control indices, counting only controls created before the one at hand.
 */
#include "designer/overlaps.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace dlg {
namespace {

// Controls standing at exactly the same bounds.
struct Place {
  std::int16_t left, top, right, bottom;
  std::vector<std::size_t> controls;     // in creation order
  std::vector<std::size_t> overlapping;  // other places sharing a cell
};

// Packs the four edges into 16 bits each, so equal keys mean equal bounds: 1, 2, 3, 4 gives
// 0x0004000300020001. The step through uint16_t keeps a negative edge from spreading its sign over
// the others.
std::uint64_t KeyOf(const ScriptItem& c) {
  auto bits = [](std::int16_t v) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v));
  };
  return bits(c.left) | bits(c.top) << 16 | bits(c.right) << 32 | bits(c.bottom) << 48;
}

}  // namespace

std::vector<EarlierOverlaps> FindEarlierOverlaps(const Document& document) {
  const std::size_t n = document.Size();
  std::vector<Place> places;
  std::vector<std::size_t> placeOf(n);
  std::unordered_map<std::uint64_t, std::size_t> placeAt;
  for (std::size_t i = 0; i < n; ++i) {
    const ScriptItem& c = document.Control(i);
    const auto [found, isNew] = placeAt.emplace(KeyOf(c), places.size());
    if (isNew) places.push_back({c.left, c.top, c.right, c.bottom, {}, {}});
    places[found->second].controls.push_back(i);
    placeOf[i] = found->second;
  }

  // Sorted by left edge, each place meets only those that start before its
  // right edge. A place without a cell overlaps nothing.
  std::vector<std::size_t> byLeft;
  for (std::size_t p = 0; p < places.size(); ++p) {
    if (places[p].right > places[p].left && places[p].bottom > places[p].top) byLeft.push_back(p);
  }
  std::sort(byLeft.begin(), byLeft.end(),
            [&](std::size_t a, std::size_t b) { return places[a].left < places[b].left; });
  for (std::size_t k = 0; k < byLeft.size(); ++k) {
    Place& a = places[byLeft[k]];
    for (std::size_t m = k + 1; m < byLeft.size() && places[byLeft[m]].left < a.right; ++m) {
      Place& b = places[byLeft[m]];
      // Edges are half-open: rows 0 to 3 and 3 to 6 only touch, since max(0, 3) >= min(3, 6).
      if (std::max(a.top, b.top) >= std::min(a.bottom, b.bottom)) continue;
      a.overlapping.push_back(byLeft[m]);
      b.overlapping.push_back(byLeft[k]);
    }
  }

  std::vector<EarlierOverlaps> result(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Place& own = places[placeOf[i]];
    if (own.right <= own.left || own.bottom <= own.top) continue;
    EarlierOverlaps& r = result[i];
    // The same place: every control before this one there.
    const auto before = [i](const std::vector<std::size_t>& controls) {
      // The list ascends, so the position found is the count of smaller indices, whether or not i
      // is in it: 6 in {2, 5, 9} gives 2.
      return static_cast<std::size_t>(std::lower_bound(controls.begin(), controls.end(), i) -
                                      controls.begin());
    };
    r.count = before(own.controls);
    if (r.count > 0) r.first = own.controls.front();
    for (std::size_t other : own.overlapping) {
      const std::size_t earlier = before(places[other].controls);
      if (earlier == 0) continue;
      r.count += earlier;
      r.first = std::min(r.first, places[other].controls.front());
    }
  }
  return result;
}

}  // namespace dlg
