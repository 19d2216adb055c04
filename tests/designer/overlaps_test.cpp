// The grid of places against the plain definition: for random rectangles,
// small and wide, negative and at the ends of the 16-bit range, piled and
// apart, the earlier overlaps it finds are those a comparison of every pair
// finds, also after controls leave and come back.
#include "designer/overlaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace dlg {
namespace {

bool Overlap(const CellBounds& a, const CellBounds& b) {
  return a.HasCell() && b.HasCell() && std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

EarlierOverlaps ByEveryPair(const std::vector<CellBounds>& all, std::size_t i) {
  EarlierOverlaps found;
  for (std::size_t j = 0; j < i; ++j) {
    if (!Overlap(all[i], all[j])) continue;
    ++found.count;
    found.first = std::min(found.first, j);
  }
  return found;
}

TEST(PlaceIndex, FindsWhatEveryPairFinds) {
  std::mt19937 random(7);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto bounds = [](int l, int t, int r, int b) {
    return CellBounds{static_cast<std::int16_t>(l), static_cast<std::int16_t>(t),
                      static_cast<std::int16_t>(r), static_cast<std::int16_t>(b)};
  };
  auto any = [&]() -> CellBounds {
    switch (number(0, 4)) {
      case 0:  // wide, across many cells
        return bounds(number(-2000, 0), number(-50, 0), number(1, 3000), number(1, 200));
      case 1:  // at the ends of the range
        return bounds(-32768, number(-32768, 0), 32767, number(1, 32767));
      case 2:  // one of a few places, piled
        return bounds(10 * number(0, 2), 5, 20, 9);
      default: {
        const int l = number(-100, 100);
        const int t = number(-40, 40);
        return bounds(l, t, l + number(-1, 40), t + number(-1, 6));
      }
    }
  };
  std::vector<CellBounds> all(300);
  PlaceIndex index;
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i] = any();
    index.Add(i, all[i]);
  }
  for (int round = 0; round < 4; ++round) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      const EarlierOverlaps want = ByEveryPair(all, i);
      const EarlierOverlaps got = index.EarlierOf(i, all[i]);
      ASSERT_EQ(got.count, want.count) << "round " << round << ", control " << i;
      if (want.count > 0) {
        ASSERT_EQ(got.first, want.first) << "round " << round << ", control " << i;
      }
      std::size_t later = 0;
      index.ForEachLaterOverlapping(i, all[i], [&](std::size_t) { ++later; });
      std::size_t wantLater = 0;
      for (std::size_t j = i + 1; j < all.size(); ++j) wantLater += Overlap(all[i], all[j]);
      ASSERT_EQ(later, wantLater) << "round " << round << ", control " << i;
    }
    // Some controls move: out of the index at their old place, in at a new.
    for (int k = 0; k < 60; ++k) {
      const auto i = static_cast<std::size_t>(number(0, static_cast<int>(all.size()) - 1));
      index.Remove(i, all[i]);
      all[i] = any();
      index.Add(i, all[i]);
    }
  }
}

// A whole set built once and sealed: the flat grid for controls close
// together, the hashed cells when they lie too far apart for a table, and
// the wide list, all with piles; searched only after sealing.
TEST(PlaceIndex, SealedFindsWhatEveryPairFinds) {
  struct Scene {
    const char* name;
    int spread;  // how far apart the controls may start
  };
  for (const Scene scene : {Scene{"close together", 100}, Scene{"far apart", 30000}}) {
    std::mt19937 random(11);
    auto number = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<CellBounds> all(300);
    PlaceIndex index;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const int l = number(-scene.spread, scene.spread);
      const int t = number(-scene.spread, scene.spread);
      switch (number(0, 3)) {
        case 0:  // wide
          all[i] = {-2000, -50, 3000, static_cast<std::int16_t>(number(-50, 200))};
          break;
        case 1:  // piled at one place
          all[i] = {3, 4, 20, 9};
          break;
        default:
          all[i] = {static_cast<std::int16_t>(l), static_cast<std::int16_t>(t),
                    static_cast<std::int16_t>(l + number(-1, 40)),
                    static_cast<std::int16_t>(t + number(-1, 6))};
      }
      index.AddWhole(i, all[i]);
    }
    index.Seal();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const EarlierOverlaps want = ByEveryPair(all, i);
      const EarlierOverlaps got = index.EarlierOf(i, all[i]);
      ASSERT_EQ(got.count, want.count) << scene.name << ", control " << i;
      if (want.count > 0) {
        ASSERT_EQ(got.first, want.first) << scene.name << ", control " << i;
      }
    }
  }
}

}  // namespace
}  // namespace dlg
