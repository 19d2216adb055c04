/*
 * Keeps a cursor over the problems, whose number the caller passes in each time, and tells the
 * caller when one is chosen. Next serves stepping through them: it compares the problem under the
 * cursor with the selection to decide whether to move on.
 */
#include "dlgedit/problem_list.h"

#include <algorithm>

#include "designer/document.h"
#include "dlgedit/key_table.h"

namespace dlg {

Selection SelectionOf(const Problem& problem) {
  return problem.control == kDialogIndex ? Selection{} : Selection{{problem.control}};
}

std::size_t ProblemList::Row(std::size_t count) {
  cursor_.Set(cursor_.Row(), count);
  return cursor_.Row();
}

ProblemList::Outcome ProblemList::Key(const dlg::Key& key, std::size_t count, int page) {
  const std::optional<EditAction> own = ActionOfKey(key, KeyPlace::kProblems);
  switch (own.value_or(EditAction::kGoBack)) {
    case EditAction::kLineDown: cursor_.LineDown(count); break;
    case EditAction::kLineUp: cursor_.LineUp(count); break;
    case EditAction::kScreenDown: cursor_.ScreenDown(count, page); break;
    case EditAction::kScreenUp: cursor_.ScreenUp(count, page); break;
    case EditAction::kToTop: cursor_.ToTop(); break;
    case EditAction::kToBottom: cursor_.ToEnd(count); break;
    // Row clamps to the last problem, so this fails only for an empty list, where there is nothing
    // to choose.
    case EditAction::kChoose: return Row(count) < count ? Outcome::kChosen : Outcome::kStay;
    case EditAction::kClose: return Outcome::kClose;
    default: return ActionOfKey(key) == EditAction::kProblems ? Outcome::kClose : Outcome::kStay;
  }
  return Outcome::kStay;
}

std::size_t ProblemList::Next(const std::vector<Problem>& problems, const Selection& selected) {
  std::size_t row = Row(problems.size());
  if (problems.empty()) return 0;
  // A problem not yet selected is returned first; otherwise the next one is, wrapping round: of 3
  // problems, row 2 leads to row 0.
  if (SelectionOf(problems[row]) == selected) row = (row + 1) % problems.size();
  cursor_.Set(row, problems.size());
  return row;
}

}  // namespace dlg
