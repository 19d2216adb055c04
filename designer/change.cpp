/*
 * Carries out edits on a document, takes them back, and keeps the steps made of them. Push records
 * a step and does not touch the document; TakeUndo and TakeRedo move next_ and hand out the step
 * to revert or apply. Between BeginGroup and EndGroup, the first step pushed becomes the group's
 * step and Merge folds the later ones into it.
 */
#include "designer/change.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "designer/item_equality.h"

namespace dlg {

void Apply(Document& document, const Change& change) {
  switch (change.type) {
    case Change::Type::kReplace: document.Replace(change.index, change.after); break;
    case Change::Type::kInsert: document.Insert(change.index, change.after); break;
    case Change::Type::kErase: document.EraseAll(change.order); break;
    case Change::Type::kMove: document.MoveControl(change.index, change.to); break;
    case Change::Type::kReorder: document.Reorder(change.order, false); break;
  }
}

// The changes of a step have to be reverted last to first, because each index counts places in the
// document as that change found it.
void Revert(Document& document, const Change& change) {
  switch (change.type) {
    case Change::Type::kReplace: document.Replace(change.index, change.before); break;
    case Change::Type::kInsert: document.Erase(change.index); break;
    case Change::Type::kErase: document.InsertAll(change.order, change.erased); break;
    case Change::Type::kMove: document.MoveControl(change.to, change.index); break;
    case Change::Type::kReorder: document.Reorder(change.order, true); break;
  }
}

namespace {

// Judges each change by itself, not their sum: an insert followed by an erase of the same control
// still counts as a step.
bool LeavesAllAsItWas(const Step& step) {
  return std::all_of(step.changes.begin(), step.changes.end(), [](const Change& change) {
    return change.type == Change::Type::kReplace && SameItem(change.before.item, change.after.item);
  });
}

}  // namespace

void History::Push(Step step) {
  if (step.changes.empty()) return;
  if (InGroup() && groupStarted_) {
    Merge(std::move(step));
    return;
  }
  if (InGroup()) {
    // Kept aside until the group ends: a group that changes nothing
    // leaves the steps that can be redone as they were.
    shelved_.assign(std::make_move_iterator(steps_.begin() + static_cast<std::ptrdiff_t>(next_)),
                    std::make_move_iterator(steps_.end()));
    shelvedClean_ = clean_;
  }
  steps_.resize(next_);
  // With five steps saved at 5 and two undone, next_ is 3 and the saved state is dropped here.
  // Left at 5, clean_ would match again after two more pushes.
  if (clean_ > next_) clean_ = kNowhere;
  steps_.push_back(std::move(step));
  ++next_;
  if (InGroup()) {
    groupStarted_ = true;
    replacedAt_.clear();
    const auto& changes = steps_.back().changes;
    for (std::size_t i = 0; i < changes.size(); ++i) {
      if (changes[i].type == Change::Type::kReplace) {
        replacedAt_[changes[i].index] = i;
      } else {
        replacedAt_.clear();
      }
    }
  }
}

void History::Merge(Step step) {
  Step& group = steps_[next_ - 1];
  for (Change& change : step.changes) {
    // An insert, erase or move can shift the items, so an index noted earlier may now mean another
    // item.
    if (change.type != Change::Type::kReplace) {
      replacedAt_.clear();
      group.changes.push_back(std::move(change));
      continue;
    }
    const auto found = replacedAt_.find(change.index);
    if (found != replacedAt_.end()) {
      group.changes[found->second].after = std::move(change.after);
    } else {
      replacedAt_[change.index] = group.changes.size();
      group.changes.push_back(std::move(change));
    }
  }
  group.after = std::move(step.after);
}

void History::BeginGroup() {
  if (groupDepth_++ == 0) groupStarted_ = false;
}

void History::EndGroup() {
  if (groupDepth_ == 0) return;
  if (--groupDepth_ > 0) return;
  // A drag that ends where it began is no step: nothing to undo, and the
  // document is as modified as it was before.
  if (groupStarted_ && LeavesAllAsItWas(steps_[next_ - 1])) {
    // With three of five steps done, the group's step sat at index 3; once it is gone, the two
    // shelved steps return to indexes 3 and 4.
    steps_.pop_back();
    --next_;
    std::move(shelved_.begin(), shelved_.end(), std::back_inserter(steps_));
    clean_ = shelvedClean_;
  }
  shelved_.clear();
  groupStarted_ = false;
  replacedAt_.clear();
}

// Needs CanUndo: at 0 the decrement would wrap. The reference holds until steps_ next changes.
const Step& History::TakeUndo() { return steps_[--next_]; }

const Step& History::TakeRedo() { return steps_[next_++]; }

}  // namespace dlg
