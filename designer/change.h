// The primitive edits of a document, each with what it takes to undo it,
// and the undo history made of them.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "designer/document.h"
#include "designer/selection.h"

namespace dlg {

struct Change {
  enum class Type : unsigned char { kReplace, kInsert, kErase, kMove, kReorder };
  Type type = Type::kReplace;
  std::size_t index = 0;  // of the item; for a move the place it leaves
  std::size_t to = 0;     // a move's new place
  DocItem before;         // a replaced item
  DocItem after;          // a replacing or inserted item
  // A reorder's new order: the k-th control is the one that was at order[k].
  // An erase's places, lowest first, with the controls it took from them.
  std::vector<std::size_t> order;
  std::vector<DocItem> erased;
};

void Apply(Document& document, const Change& change);
void Revert(Document& document, const Change& change);

// One undo step: its changes in the order they were made, and the
// selection before and after them.
struct Step {
  std::vector<Change> changes;
  Selection before;
  Selection after;
};

// Every step since the document was opened, with no limit. The clean
// index is where the history stood when the document was last saved, so
// "modified" is a comparison and never a flag kept by hand.
class History {
 public:
  // Adds a step made by an edit, dropping the steps that were undone. Inside
  // a group the step joins the group's step; a replace of an item the group
  // has already replaced since its last insert, erase or move keeps only the
  // first "before" and the newest "after", so a drag of a thousand mouse
  // events is as small as one move.
  void Push(Step step);

  // Opens a group (nested calls count); everything pushed until the
  // matching EndGroup is one step, and none when it leaves every item as it
  // was (the steps that could be redone before it then still can).
  void BeginGroup();
  void EndGroup();
  bool InGroup() const { return groupDepth_ > 0; }

  bool CanUndo() const { return next_ > 0; }
  bool CanRedo() const { return next_ < steps_.size(); }
  // The step to revert or to make again; the history moves past it.
  const Step& TakeUndo();
  const Step& TakeRedo();

  bool Modified() const { return next_ != clean_; }
  void MarkClean() { clean_ = next_; }
  std::size_t Size() const { return steps_.size(); }

 private:
  void Merge(Step step);

  std::vector<Step> steps_;
  std::size_t next_ = 0;  // steps_[0, next_) are done
  // No step index when the saved state was undone and then replaced.
  static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
  std::size_t clean_ = 0;
  int groupDepth_ = 0;
  bool groupStarted_ = false;  // the group's step is steps_[next_ - 1]
  // Inside a group: which change of the group's step last replaced an item,
  // by item index, since the last structural change.
  std::unordered_map<std::size_t, std::size_t> replacedAt_;
  // The steps that could be redone when the open group began, and where
  // the clean index stood then.
  std::vector<Step> shelved_;
  std::size_t shelvedClean_ = 0;
};

}  // namespace dlg
