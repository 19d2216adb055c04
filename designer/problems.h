// What the translator or the Pascal compiler would hold against the
// design, or what the dialog would show wrongly, each with the control it
// concerns: the problems list, and what `dlgedit --check` prints.
//
// The list holds these checks and no others:
//   - a kind the target library does not offer (kinds 3 and 7);
//   - a variable name equal, ignoring case, to an earlier control's
//     (empty names and the general variable Control aside);
//   - a variable name equal to the dialog's variable or to R;
//   - a control named Control1 where the generated function does not
//     declare it (it does when a memo names a second scroll bar);
//   - a data-record field name equal to an earlier field's;
//   - a label's or history's link, or a list box's scroll bar, that names
//     no control created before it;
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

namespace dlg {

struct Problem {
  std::size_t control = 0;  // index in creation order
  // One line that names the control by its number in creation order
  // (from 1) and its variable name, or its type name when it has none.
  std::string text;
  bool operator==(const Problem&) const = default;
};

// Every problem of `document`, by control in creation order; for one
// control in the order of the list above.
std::vector<Problem> FindProblems(const Document& document);

}  // namespace dlg
