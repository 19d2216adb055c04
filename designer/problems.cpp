/*
 * Builds the list of problems, either once from scratch or kept current across edits. Both ways
 * index every control before asking ProblemLines for the first line, and list the dialog ahead of
 * the controls. LiveProblems also keeps in keys_ what the index holds of each control; the two
 * must change together, since an entry is removed by its old keys. After an edit, Update marks the
 * items whose lines may differ, both before and after the index changes, and splices their new
 * lines into the old list.
 */
#include "designer/problems.h"

#include <algorithm>
#include <span>
#include <utility>

#include "designer/problem_lines.h"

namespace dlg {
namespace {

// The dialog's problems come first: kDialogIndex wraps to 0.
std::size_t OrderOf(std::size_t item) { return item + 1; }

// The controls of `from` after `after`; all of them for kDialogIndex.
void Append(std::vector<std::size_t>& to, std::span<const std::size_t> from, std::size_t after) {
  // The search needs `from` in rising order; {2, 5, 9} after 5 gives just 9.
  auto it =
      after == kDialogIndex ? from.begin() : std::upper_bound(from.begin(), from.end(), after);
  to.insert(to.end(), it, from.end());
}

}  // namespace

std::vector<Problem> FindProblems(const Document& document) {
  ProblemIndex index;
  index.ReserveWhole(document.Size());
  for (std::size_t i = 0; i < document.Size(); ++i) index.AddWhole(i, document.Control(i));
  index.Seal();
  // ProblemLines keeps references to the scope and the index, so both must outlive it.
  const FunctionScope scope = ScopeOf(document, index);
  ProblemLines lines(document, index, scope);
  std::vector<Problem> problems;
  lines.Of(kDialogIndex, problems);
  for (std::size_t i = 0; i < document.Size(); ++i) lines.Of(i, problems);
  return problems;
}

const std::vector<Problem>& LiveProblems::Of(const Document& document) {
  if (built_ && version_ == document.Version()) return list_;
  // ChangesSince fills touched_ for Update, so it has to run first; when either returns false the
  // whole list is made again.
  if (!built_ || !document.ChangesSince(version_, touched_) || !Update(document, touched_)) {
    Rebuild(document);
  }
  version_ = document.Version();
  built_ = true;
  return list_;
}

void LiveProblems::Rebuild(const Document& document) {
  index_.Clear();
  keys_.clear();
  keys_.reserve(document.Size());
  index_.Reserve(document.Size());
  for (std::size_t i = 0; i < document.Size(); ++i) {
    keys_.push_back(KeysOf(document.Control(i)));
    index_.Add(i, keys_.back());
  }
  const FunctionScope scope = ScopeOf(document, index_);
  ProblemLines lines(document, index_, scope);
  list_.clear();
  lines.Of(kDialogIndex, list_);
  for (std::size_t i = 0; i < document.Size(); ++i) lines.Of(i, list_);
}

// Every control whose problems may name or count control `i` as it was
// (`a`) or as it is (`b`), by what the index holds now.
void LiveProblems::Mark(std::size_t i, const ControlKeys& a, const ControlKeys& b,
                        std::vector<std::size_t>& dirty) const {
  const bool shown = a.shownVar != b.shownVar || a.shownType != b.shownType || a.kind != b.kind;
  if (shown || a.bounds != b.bounds) {
    // A later control is told of `i` by name, or counts it: only one that
    // met it before and not now, or the other way round, says otherwise
    // when only the bounds changed.
    auto meets = [](const CellBounds& x, const CellBounds& y) {
      // Bounds are half-open, so columns 2 to 10 and 10 to 14 do not meet. If `i` goes from 2-10
      // to 4-12, a later control at 11-15 in the same rows is marked, but one at 5-8 is not.
      return x.HasCell() && y.HasCell() && std::max(x.left, y.left) < std::min(x.right, y.right) &&
             std::max(x.top, y.top) < std::min(x.bottom, y.bottom);
    };
    for (const CellBounds& bounds : {a.bounds, b.bounds}) {
      index_.Places().ForEachLaterOverlapping(i, bounds, [&](std::size_t j) {
        if (shown || meets(a.bounds, keys_[j].bounds) != meets(b.bounds, keys_[j].bounds)) {
          dirty.push_back(j);
        }
      });
    }
  }
  if (shown || a.var != b.var) {
    for (const std::string* var : {&a.var, &b.var}) {
      if (var->empty()) continue;
      // Owners and referrers on both sides of `i` are taken, while the data fields and hot keys
      // below concern just the controls after it.
      Append(dirty, index_.WithVariable(*var), kDialogIndex);
      Append(dirty, index_.ReferringTo(*var), kDialogIndex);
    }
  }
  if (shown || a.dataFields != b.dataFields) {
    for (const auto* names : {&a.dataFields, &b.dataFields}) {
      for (const std::string& name : *names) Append(dirty, index_.WithDataField(name), i);
    }
  }
  if (shown || a.hotKeys != b.hotKeys) {
    for (const std::string* keys : {&a.hotKeys, &b.hotKeys}) {
      for (const char key : *keys) Append(dirty, index_.WithHotKey(key), i);
    }
  }
  const bool holder = a.holdsControl || a.holdsControl1 || b.holdsControl || b.holdsControl1;
  if (holder && (shown || a.holdsControl != b.holdsControl || a.holdsControl1 != b.holdsControl1)) {
    Append(dirty, index_.MemosPassingBars(), i);
  }
}

bool LiveProblems::Update(const Document& document, const std::vector<std::size_t>& touched) {
  std::vector<std::size_t> items = touched;
  std::sort(items.begin(), items.end());
  // A repeated index would have its old keys removed from the index twice.
  items.erase(std::unique(items.begin(), items.end()), items.end());
  // kDialogIndex is the highest value, so sorting puts it last. Returning here leaves the index
  // and keys_ as they were.
  if (!items.empty() && items.back() == kDialogIndex) return false;
  if (keys_.size() != document.Size()) return false;

  const bool anyData = index_.AnyData();
  const bool anyListBox = index_.AnyListBox();
  const bool control1 = index_.Control1Declared();
  std::vector<std::size_t> dirty;
  std::vector<ControlKeys> now;
  now.reserve(items.size());
  for (const std::size_t i : items) {
    now.push_back(KeysOf(document.Control(i)));
    dirty.push_back(i);
    // Marked while the index still holds the old state, to reach the controls that shared the old
    // names and places. With equal keys, only this item's own lines are redone.
    if (now.back() != keys_[i]) Mark(i, keys_[i], now.back(), dirty);
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (now[k] == keys_[items[k]]) continue;
    index_.Remove(items[k], keys_[items[k]]);
    index_.Add(items[k], now[k]);
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::size_t i = items[k];
    if (now[k] == keys_[i]) continue;
    // All replacements are in the index by now, so this pass finds the controls that share the new
    // names and places. For a touched control further on, keys_ is still the old entry, which does
    // not matter: it is dirty already.
    Mark(i, keys_[i], now[k], dirty);
    keys_[i] = std::move(now[k]);
  }
  if (anyData != index_.AnyData() || anyListBox != index_.AnyListBox()) {
    dirty.push_back(kDialogIndex);
  }
  if (control1 != index_.Control1Declared()) {
    dirty.push_back(kDialogIndex);
    Append(dirty, index_.WithVariable("CONTROL1"), kDialogIndex);
    Append(dirty, index_.ReferringTo("CONTROL1"), kDialogIndex);
  }

  std::sort(dirty.begin(), dirty.end(),
            [](std::size_t x, std::size_t y) { return OrderOf(x) < OrderOf(y); });
  dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
  const FunctionScope scope = ScopeOf(document, index_);
  ProblemLines lines(document, index_, scope);
  std::vector<Problem> merged;
  merged.reserve(list_.size() + dirty.size());
  std::size_t p = 0;
  // Both lists run in the same order. With the dialog and control index 3 dirty, the dialog's old
  // lines give way to new ones, those of 0 to 2 are moved over, those of 3 are replaced, and the
  // rest follow.
  for (const std::size_t d : dirty) {
    while (p < list_.size() && OrderOf(list_[p].control) < OrderOf(d)) {
      merged.push_back(std::move(list_[p++]));
    }
    while (p < list_.size() && list_[p].control == d) ++p;
    lines.Of(d, merged);
  }
  while (p < list_.size()) merged.push_back(std::move(list_[p++]));
  list_ = std::move(merged);
  return true;
}

}  // namespace dlg
