#include "dialogdiff/control_matching.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "designer/item_equality.h"
#include "dialogdiff/field_values.h"
#include "dialogdiff/script_comparison.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// The alignment keeps a step per pair of controls between the common
// start and end; past this many it first cuts the stretch at controls
// unique by name.
constexpr std::size_t kAlignmentCellsMax = std::size_t{1} << 22;

// The texts a control shows on the screen, which a reviewer knows it by;
// the names behind it (a command's, a validator's) are often shared.
bool IsShownText(std::string_view name) { return name == "title" || name == "text"; }

// A control's kind and variable name, the key that pairs controls by name.
using NameKey = std::pair<ItemKind, std::string_view>;
struct NameKeyHash {
  std::size_t operator()(const NameKey& key) const {
    return std::hash<std::string_view>()(key.second) * 31 + static_cast<std::size_t>(key.first);
  }
};

class Pairing {
 public:
  Pairing(const std::vector<ScriptItem>& before, const std::vector<ScriptItem>& after)
      : a_(before), b_(after) {
    result_.newOfOld.assign(a_.size(), kNoControl);
    result_.oldOfNew.assign(b_.size(), kNoControl);
    result_.movedOld.assign(a_.size(), false);
  }

  ControlPairing Run() {
    AlignStretch(0, a_.size(), 0, b_.size());
    PairMoved();
    return std::move(result_);
  }

 private:
  void Pair(std::size_t i, std::size_t j, bool moved) {
    result_.newOfOld[i] = j;
    result_.oldOfNew[j] = i;
    result_.movedOld[i] = moved;
  }

  // The common start and end pair as they stand; what lies between is
  // aligned whole when it is short enough, else cut at anchors.
  void AlignStretch(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) {
    while (a0 < a1 && b0 < b1 && SameItem(a_[a0], b_[b0])) Pair(a0++, b0++, false);
    while (a1 > a0 && b1 > b0 && SameItem(a_[a1 - 1], b_[b1 - 1])) Pair(--a1, --b1, false);
    if ((a1 - a0 + 1) * (b1 - b0 + 1) <= kAlignmentCellsMax) {
      Align(a0, a1, b0, b1);
    } else {
      AlignAtAnchors(a0, a1, b0, b1);
    }
  }

  // The order-keeping pairs of greatest total score.
  void Align(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) {
    const std::size_t rows = a1 - a0;
    const std::size_t columns = b1 - b0;
    if (rows == 0 || columns == 0) return;
    enum Step : std::uint8_t { kMatch, kSkipOld, kSkipNew };
    std::vector<std::uint8_t> steps((rows + 1) * (columns + 1), kSkipOld);
    std::vector<std::int64_t> previous(columns + 1, 0);
    std::vector<std::int64_t> current(columns + 1, 0);
    for (std::size_t j = 0; j <= columns; ++j) steps[j] = kSkipNew;
    for (std::size_t i = 1; i <= rows; ++i) {
      current[0] = 0;
      steps[i * (columns + 1)] = kSkipOld;
      for (std::size_t j = 1; j <= columns; ++j) {
        std::int64_t best = previous[j];
        std::uint8_t step = kSkipOld;
        if (current[j - 1] > best) {
          best = current[j - 1];
          step = kSkipNew;
        }
        const int score = MatchScore(a_[a0 + i - 1], b_[b0 + j - 1]);
        if (score > 0 && previous[j - 1] + score >= best) {
          best = previous[j - 1] + score;
          step = kMatch;
        }
        current[j] = best;
        steps[i * (columns + 1) + j] = step;
      }
      std::swap(previous, current);
    }
    std::size_t i = rows;
    std::size_t j = columns;
    while (i > 0 && j > 0) {
      const std::uint8_t step = steps[i * (columns + 1) + j];
      if (step == kMatch) {
        Pair(a0 + i - 1, b0 + j - 1, false);
        --i;
        --j;
      } else if (step == kSkipOld) {
        --i;
      } else {
        --j;
      }
    }
  }

  // A stretch too long to align whole (many changes far apart in a large
  // script): the controls whose kind and variable name are unique on both
  // sides pair, the longest run of them in the same order keeps its place
  // and cuts the stretch, and each piece between two of them is aligned on
  // its own. The other pairs by name are left to PairMoved.
  void AlignAtAnchors(std::size_t a0, std::size_t a1, std::size_t b0, std::size_t b1) {
    std::unordered_map<NameKey, std::pair<std::size_t, int>, NameKeyHash> inNew;
    inNew.reserve(b1 - b0);
    for (std::size_t j = b0; j < b1; ++j) {
      if (b_[j].varName.empty()) continue;
      auto& [index, count] = inNew[{b_[j].kind, b_[j].varName.View()}];
      index = j;
      ++count;
    }
    std::unordered_map<NameKey, int, NameKeyHash> oldCount;
    oldCount.reserve(a1 - a0);
    for (std::size_t i = a0; i < a1; ++i) {
      if (!a_[i].varName.empty()) ++oldCount[{a_[i].kind, a_[i].varName.View()}];
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = a0; i < a1; ++i) {
      if (a_[i].varName.empty()) continue;
      const NameKey key{a_[i].kind, a_[i].varName.View()};
      const auto found = inNew.find(key);
      if (found == inNew.end() || found->second.second != 1 || oldCount[key] != 1) continue;
      pairs.emplace_back(i, found->second.first);
    }
    // The longest increasing run of new indices, by patience sorting.
    std::vector<std::size_t> tails;  // index into pairs
    std::vector<std::size_t> before(pairs.size(), kNoControl);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const auto at =
          std::lower_bound(tails.begin(), tails.end(), pairs[k].second,
                           [&](std::size_t t, std::size_t j) { return pairs[t].second < j; });
      if (at != tails.begin()) before[k] = *(at - 1);
      if (at == tails.end()) {
        tails.push_back(k);
      } else {
        *at = k;
      }
    }
    std::vector<std::pair<std::size_t, std::size_t>> anchors;
    for (std::size_t k = tails.empty() ? kNoControl : tails.back(); k != kNoControl;
         k = before[k]) {
      anchors.push_back(pairs[k]);
    }
    if (anchors.empty()) return;
    std::reverse(anchors.begin(), anchors.end());
    std::size_t i = a0;
    std::size_t j = b0;
    for (const auto& [ai, bj] : anchors) {
      Pair(ai, bj, false);
      AlignStretch(i, ai, j, bj);
      i = ai + 1;
      j = bj + 1;
    }
    AlignStretch(i, a1, j, b1);
  }

  // Controls the alignment left on both sides: the same kind and variable
  // name first, then the best-scoring pairs that share a text.
  void PairMoved() {
    std::vector<std::size_t> oldLeft;
    std::vector<std::size_t> newLeft;
    for (std::size_t i = 0; i < a_.size(); ++i) {
      if (result_.newOfOld[i] == kNoControl) oldLeft.push_back(i);
    }
    for (std::size_t j = 0; j < b_.size(); ++j) {
      if (result_.oldOfNew[j] == kNoControl) newLeft.push_back(j);
    }
    if (oldLeft.empty() || newLeft.empty()) return;
    std::unordered_map<NameKey, std::vector<std::size_t>, NameKeyHash> byName;
    for (auto j = newLeft.rbegin(); j != newLeft.rend(); ++j) {
      if (!b_[*j].varName.empty()) byName[{b_[*j].kind, b_[*j].varName.View()}].push_back(*j);
    }
    for (std::size_t i : oldLeft) {
      if (a_[i].varName.empty()) continue;
      const auto found = byName.find({a_[i].kind, a_[i].varName.View()});
      if (found == byName.end() || found->second.empty()) continue;
      Pair(i, found->second.back(), true);
      found->second.pop_back();
    }
    std::erase_if(oldLeft, [&](std::size_t i) { return result_.newOfOld[i] != kNoControl; });
    std::erase_if(newLeft, [&](std::size_t j) { return result_.oldOfNew[j] != kNoControl; });
    if (oldLeft.size() * newLeft.size() > kAlignmentCellsMax) return;
    std::vector<std::tuple<int, std::size_t, std::size_t>> candidates;
    for (std::size_t i : oldLeft) {
      for (std::size_t j : newLeft) {
        const int score = MatchScore(a_[i], b_[j]);
        if (score >= kSameTextScore) candidates.emplace_back(-score, i, j);
      }
    }
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [score, i, j] : candidates) {
      if (result_.newOfOld[i] == kNoControl && result_.oldOfNew[j] == kNoControl) Pair(i, j, true);
    }
  }

  const std::vector<ScriptItem>& a_;
  const std::vector<ScriptItem>& b_;
  ControlPairing result_;
};

}  // namespace

int MatchScore(const ScriptItem& a, const ScriptItem& b) {
  if (a.kind != b.kind || !IsItemKind(a.kind)) return 0;
  int score = 0;
  if (!a.varName.empty() && a.varName.View() == b.varName.View()) score += kSameNameScore;
  for (const FieldInfo& field : KindOf(a.kind).ownFields) {
    if (field.token == FieldToken::kQuoted && IsShownText(field.name)) {
      const std::string_view x = field.text(a).View();
      if (!x.empty() && x == field.text(b).View()) score += kSameTextScore;
    } else if (field.token == FieldToken::kTextList) {
      if (!field.list(a).empty() && SameValue({&field}, a, b)) score += kSameTextScore;
    }
  }
  // Two names that differ are two controls unless a text says otherwise:
  // a place near by is no sign of a rename.
  if (score == 0 && !a.varName.empty() && !b.varName.empty()) return 0;
  const int distance = std::abs(a.left - b.left) + std::abs(a.top - b.top);
  if (distance == 0) {
    score += kSamePlaceScore;
  } else if (distance < kSamePlaceScore) {
    score += kSamePlaceScore - 1 - distance / 2;
  }
  // The size alone tells nothing: controls of one kind often share it.
  if (score > 0 && a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top) {
    score += kSamePlaceScore;
  }
  return score;
}

ControlPairing MatchControls(const std::vector<ScriptItem>& before,
                             const std::vector<ScriptItem>& after) {
  return Pairing(before, after).Run();
}

}  // namespace dlg
