// What the translator or the Pascal compiler would hold against the
// design, or what the dialog would show wrongly, each with the item it
// concerns: the problems list, and what `dlgedit --check` prints.
//
// For the dialog and each control, in this order:
//   - a kind the target library does not offer (coloured static texts and
//     numeric controls);
//   - each name the generated source holds, field by field in file order,
//     as the compiler reads it: an identifier of the mode the source is
//     compiled in (letters, digits and underscores, not starting with a
//     digit), no reserved word, no longer than the compiler finds names
//     where the source refers to it, not cut by the generator so that two
//     places disagree, present where the source needs it, and not a name
//     the function, the program or the library already gives to another
//     thing (the dialog's variable, R, Control, Control1, the function,
//     another control's variable, the library's and Pascal's own names).
//     Names are told apart as the compiler tells them: in any letter case.
//     A command, a help context and an option may be an unsigned number
//     instead. Names the program declares itself (its classes, commands,
//     help contexts) are its own business: the list cannot know them;
//   - a variable name equal to an earlier control's (empty names and the
//     general variable Control aside), a Control1 the function does not
//     declare (only a memo that names a second scroll bar does);
//   - a data-record field name equal to an earlier field's;
//   - a label's or history's link, or a list box's scroll bar, that names
//     no control created before it and put in its variable;
//   - a memo that names a scroll bar while the control last put in Control
//     (Control1) before it is no scroll bar: the generated code passes that
//     variable, whatever the name says;
//   - a control outside the dialog's interior;
//   - two controls that overlap (said once for each later control);
//   - a text longer than its control;
//   - two hot keys alike in one cluster, or in the dialog.
// Bounds are half-open: a control covers columns left to right - 1 and
// rows top to bottom - 1.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "designer/document.h"
#include "designer/problem_index.h"

namespace dlg {

struct Problem {
  std::size_t control = 0;  // index in creation order, or kDialogIndex
  // One line that names the item: a control by its number in creation
  // order (from 1) and its variable name, or its type name when it has
  // none; the dialog as "the dialog" and its variable name.
  std::string text;
  bool operator==(const Problem&) const = default;
};

// Every problem of `document`: the dialog's first, then by control in
// creation order; for one item in the order of the list above.
std::vector<Problem> FindProblems(const Document& document);

// The same list kept up to date from edit to edit: after edits that only
// replace items, what the edits touched is worked out again and nothing
// else (the other items whose problems name or count a changed one, found
// through the index); after edits that insert, take out or reorder
// controls, the whole list again.
class LiveProblems {
 public:
  const std::vector<Problem>& Of(const Document& document);

 private:
  void Rebuild(const Document& document);
  bool Update(const Document& document, const std::vector<std::size_t>& touched);
  void Mark(std::size_t i, const ControlKeys& a, const ControlKeys& b,
            std::vector<std::size_t>& dirty) const;

  ProblemIndex index_;
  std::vector<ControlKeys> keys_;
  std::vector<Problem> list_;
  unsigned long version_ = 0;
  bool built_ = false;
  std::vector<std::size_t> touched_;  // kept for its room
};

}  // namespace dlg
