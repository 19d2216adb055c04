// Which control of one script is which of another: an alignment of the two
// creation orders by a score that prefers the same kind and variable name,
// then the same texts, then nearby bounds, and afterwards the pairs the
// alignment could not take because they left their place in the order.
#pragma once

#include <cstddef>
#include <vector>

#include "scriptreader/script_item.h"

namespace dlg {

struct ControlPairing {
  std::vector<std::size_t> newOfOld;  // kNoControl (script_comparison.h) for a removed one
  std::vector<std::size_t> oldOfNew;  // kNoControl for an added one
  std::vector<bool> movedOld;         // by old index: matched out of its place
};

// How much `a` and `b` look like one control; 0, no match, for two kinds
// or when nothing that tells controls apart is alike: a variable name
// counts most, then each text, then a place near by; the same size adds to
// a match, but makes none alone. Two controls with different variable
// names, neither empty, match only by a text they share.
int MatchScore(const ScriptItem& a, const ScriptItem& b);

// The scores' steps, so that a name outweighs every text and a text every
// closeness of bounds.
inline constexpr int kSameNameScore = 10000;
inline constexpr int kSameTextScore = 100;
inline constexpr int kSamePlaceScore = 10;

ControlPairing MatchControls(const std::vector<ScriptItem>& before,
                             const std::vector<ScriptItem>& after);

}  // namespace dlg
