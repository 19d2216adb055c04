// The session's layout work: the keys that move, resize and format, the
// surface's cursor while a selection is kept, the object list and the
// problems list with their cursors, the format menu, where a new control
// goes, and what the surface and the generated source show.
#include <algorithm>

#include "designer/control_defaults.h"
#include "designer/format_commands.h"
#include "designer/free_place.h"
#include "dlgedit/edit_session.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

std::optional<FormatCommand> FormatOf(EditAction action) {
  switch (action) {
    case EditAction::kAlignLeft: return FormatCommand::kAlignLeft;
    case EditAction::kAlignRight: return FormatCommand::kAlignRight;
    case EditAction::kAlignTop: return FormatCommand::kAlignTop;
    case EditAction::kAlignBottom: return FormatCommand::kAlignBottom;
    case EditAction::kSameWidth: return FormatCommand::kSameWidth;
    case EditAction::kSameHeight: return FormatCommand::kSameHeight;
    default: return std::nullopt;
  }
}

}  // namespace

bool EditSession::HandleLayoutAction(EditAction action, const Key& key) {
  // An undo while the button is held ends the drag first: the drag so far
  // is one step, and that step is what is undone.
  if (action == EditAction::kUndo && drag_.Active() != DragGesture::Kind::kNone) {
    drag_.End(editor_);
    return false;
  }
  if (layoutKeys_.Handle(action, key, editor_, view_.status)) return true;
  if (const std::optional<FormatCommand> format = FormatOf(action)) {
    if (const auto refusal = FormatRefusal(editor_, *format))
      view_.status = *refusal;
    else
      ApplyFormat(editor_, *format);
    return true;
  }
  switch (action) {
    case EditAction::kFormatMenu: view_.focus = Focus::kFormatMenu; return true;
    case EditAction::kObjectList:
      view_.focus = Focus::kObjects;
      objects_.Open(editor_);
      return true;
    case EditAction::kMark: Mark(); return true;
    case EditAction::kNextProblem: NextProblem(); return true;
    case EditAction::kCentreView: FitView(lastLayout_, true); return true;
    case EditAction::kNextItem:
    case EditAction::kPreviousItem: {
      if (!keeping_) return false;
      // The cursor moves; the selection kept stays.
      const std::size_t count = editor_.Doc().Size();
      if (count == 0) return true;
      const bool next = action == EditAction::kNextItem;
      if (cursor_ == kDialogIndex)
        cursor_ = next ? 0 : count - 1;
      else if (next)
        cursor_ = cursor_ + 1 < count ? cursor_ + 1 : kDialogIndex;
      else
        cursor_ = cursor_ > 0 ? cursor_ - 1 : kDialogIndex;
      return true;
    }
    case EditAction::kLeaveMode:
      if (!layoutKeys_.SizeMode() && !keeping_) return false;
      layoutKeys_.LeaveSizeMode();
      keeping_ = false;
      return true;
    default: return false;
  }
}

// Space: the first keeps the selection (Tab then moves a cursor instead of
// the selection), each one after adds the control under the cursor or
// takes it out.
void EditSession::Mark() {
  const Selection& selected = editor_.Selected();
  if (!keeping_) {
    keeping_ = true;
    cursor_ = selected.IsDialog() ? kDialogIndex : selected.controls.back();
    view_.status = "Selection kept: Tab moves the cursor, Space adds or removes. Esc ends.";
    return;
  }
  if (cursor_ == kDialogIndex) return;
  Selection changed = selected;
  changed.Toggle(cursor_);
  editor_.Select(changed);
}

// The problem after the one whose control is selected, its control
// selected and its text on the status line, whole.
void EditSession::NextProblem() {
  const std::vector<Problem>& problems = editor_.Problems();
  if (problems.empty()) {
    view_.status = "No problems.";
    return;
  }
  const std::size_t row = problems_.Next(problems, editor_.Selected());
  editor_.Select(SelectionOf(problems[row]));
  view_.status =
      std::to_string(row + 1) + "/" + std::to_string(problems.size()) + ": " + problems[row].text;
}

void EditSession::HandleProblemsKey(const Key& key, const PanelLayout& layout) {
  const std::vector<Problem>& problems = editor_.Problems();
  switch (problems_.Key(key, problems.size(), std::max(1, layout.problems.Height() - 2))) {
    case ProblemList::Outcome::kChosen:
      editor_.Select(SelectionOf(problems[problems_.Row(problems.size())]));
      view_.focus = Focus::kSurface;
      break;
    case ProblemList::Outcome::kClose: view_.focus = Focus::kSurface; break;
    case ProblemList::Outcome::kStay: break;
  }
}

void EditSession::HandleObjectsKey(const Key& key, const PanelLayout& layout) {
  const int page = std::max(1, layout.objects.Height() - 2);
  switch (objects_.Key(key, editor_, page, view_.status)) {
    case ObjectList::Outcome::kStay: break;
    case ObjectList::Outcome::kClose: view_.focus = Focus::kSurface; break;
    case ObjectList::Outcome::kPassOn:
      view_.focus = Focus::kSurface;
      if (const auto action = ActionOfKey(key)) Perform(*action, key);
      break;
  }
}

void EditSession::HandleFormatKey(const Key& key) {
  const std::size_t count = FormatCommands().size();
  const std::optional<EditAction> own = ActionOfKey(key, KeyPlace::kFormatMenu);
  if (own == EditAction::kLineDown)
    view_.formatRow = (view_.formatRow + 1) % count;
  else if (own == EditAction::kLineUp)
    view_.formatRow = (view_.formatRow + count - 1) % count;
  else if (own == EditAction::kToTop)
    view_.formatRow = 0;
  else if (own == EditAction::kToBottom)
    view_.formatRow = count - 1;
  else if (own == EditAction::kClose || ActionOfKey(key) == EditAction::kFormatMenu) {
    view_.focus = Focus::kSurface;
  } else if (own == EditAction::kChoose) {
    const FormatEntry& entry = FormatCommands()[view_.formatRow];
    view_.focus = Focus::kSurface;
    if (const auto refusal = FormatRefusal(editor_, entry.command))
      view_.status = *refusal;
    else if (!ApplyFormat(editor_, entry.command))
      view_.status = "Already so.";
  }
}

// The wheel over a list moves its cursor, over the surface scrolls it.
void EditSession::HandleWheel(const InputEvent& event, const PanelLayout& layout) {
  const int notches = event.kind == EventKind::kWheelDown ? 1 : -1;
  if (layout.problems.Contains(event.x, event.y)) {
    problems_.Wheel(notches, editor_.Problems().size());
    view_.focus = Focus::kProblems;
  } else if (layout.objects.Contains(event.x, event.y) &&
             (view_.focus == Focus::kSurface || view_.focus == Focus::kObjects ||
              view_.focus == Focus::kProblems)) {
    if (view_.focus != Focus::kObjects) objects_.Open(editor_);
    objects_.Wheel(notches, editor_);
    view_.focus = Focus::kObjects;
  } else if (layout.surface.Contains(event.x, event.y)) {
    if (view_.focus == Focus::kHelp || view_.focus == Focus::kSource) {
      view_.scroll = std::max(0, view_.scroll + 3 * notches);
    } else {
      // Up to the screen's top, or to the dialog's handles above it.
      const int first = std::min(0, editor_.Doc().Dialog().top - 1);
      view_.surfaceY = std::max(first, view_.surfaceY + 3 * notches);
    }
  }
}

std::pair<int, int> EditSession::NewControlPlace(ItemKind kind) {
  const Document& document = editor_.Doc();
  // The kind's own size, as NewControl gives it.
  Document scratch;
  const DocItem sample = NewControl(scratch, kind, 0, 0);
  const int width = BoundsOf(sample.item).Width();
  const int height = BoundsOf(sample.item).Height();
  const CellRect interior = InteriorOf(document.Dialog());
  int column = interior.left + 1;
  int row = interior.top;
  const Selection& selected = editor_.Selected();
  if (!selected.IsDialog()) {
    const ScriptItem& last = document.Control(selected.controls.back());
    // A history serves the input line selected: its place is at that
    // line's right end, where it is free.
    if (kind == kHistoryKind && last.kind == kInputLineKind) {
      const auto beside = FreePlace(document, width, height, last.right, last.top);
      if (beside && *beside == std::pair<int, int>{last.right, last.top}) return *beside;
    }
    column = last.left;
    row = last.bottom;
  }
  if (const auto place = FreePlace(document, width, height, column, row)) return *place;
  view_.status = "No free place of its size inside the dialog: it lies over others.";
  return {interior.left, interior.top};
}

// After a new size, or asked for: the whole dialog where the surface holds
// it, else the selection in the middle.
void EditSession::FitView(const PanelLayout& layout, bool centre) {
  if (!layout.fits) return;
  const ScriptItem& dialog = editor_.Doc().Dialog();
  const int width = layout.surface.Width();
  const int height = layout.surface.Height();
  // The screen from its corner, as it is, unless the dialog's handles lie
  // before it (a dialog at the corner): then from the handles on, so that
  // the mouse reaches them.
  auto fit = [](int& origin, int low, int high, int size) {
    const int first = std::min(0, low - 1);
    if (high + 1 - first <= size)
      origin = first;
    else
      origin = std::max(first, std::min(origin, low - 1));
    if (high + 1 > origin + size) origin = std::max(first, high + 1 - size);
  };
  const CellRect frame = BoundsOf(dialog);
  const bool fits = frame.Width() + 2 <= width && frame.Height() + 2 <= height;
  if (!centre && fits) {
    fit(view_.surfaceX, dialog.left, dialog.right, width);
    fit(view_.surfaceY, dialog.top, dialog.bottom, height);
    return;
  }
  const Selection& selected = editor_.Selected();
  CellRect b = BoundsOf(dialog);
  if (!selected.IsDialog()) {
    const ScriptItem& control = editor_.Doc().Control(selected.controls.back());
    b = BoundsOf(control).Shifted(dialog.left, dialog.top);
  }
  view_.surfaceX = std::max(std::min(0, b.left - 1), (b.left + b.right - width) / 2);
  view_.surfaceY = std::max(std::min(0, b.top - 1), (b.top + b.bottom - height) / 2);
}

// Keeps the selected item (while a selection is kept, the cursor) on the
// surface with the handles round it: it scrolls only when they would leave it.
void EditSession::FollowSelection(const PanelLayout& layout) {
  const ScriptItem& dialog = editor_.Doc().Dialog();
  const Selection& selected = editor_.Selected();
  std::size_t item = selected.IsDialog() ? kDialogIndex : selected.controls.back();
  if (keeping_) item = cursor_;
  CellRect b = BoundsOf(dialog);
  if (item != kDialogIndex && item < editor_.Doc().Size()) {
    const ScriptItem& control = editor_.Doc().Control(item);
    b = BoundsOf(control).Shifted(dialog.left, dialog.top);
  }
  // A scroll goes no further than the screen's top left, or than the item
  // where it lies beyond it; a view already further out stays, so that a
  // drag away from the corner keeps the cells under the pointer.
  auto follow = [](int& origin, int low, int high, int size) {
    if (high - low > size || low - 1 < origin)
      origin = low - 1;
    else if (high + 1 > origin + size)
      origin = std::max(std::min(0, low - 1), high + 1 - size);
  };
  follow(view_.surfaceX, b.left, b.right, layout.surface.Width());
  follow(view_.surfaceY, b.top, b.bottom, layout.surface.Height());
}

// The generated source opens at the selected item's statements, and goes
// there again when the selection changes: a control's are the ones that
// set its bounds, the n-th such after the dialog's among the controls the
// library supports (the others have none).
void EditSession::FollowSource() {
  if (view_.focus != Focus::kSource) {
    sourceFollowed_ = static_cast<std::size_t>(-2);
    return;
  }
  const Selection& selected = editor_.Selected();
  const std::size_t item = selected.IsDialog() ? kDialogIndex : selected.controls.back();
  if (item == sourceFollowed_) return;
  sourceFollowed_ = item;
  std::size_t wanted = 0;  // the dialog's bounds come first
  if (item != kDialogIndex) {
    const Document& document = editor_.Doc();
    for (std::size_t i = 0; i < item && i < document.Size(); ++i) {
      const ItemKind kind = document.Control(i).kind;
      if (IsItemKind(kind) && KindOf(kind).supported) ++wanted;
    }
    ++wanted;
  }
  std::size_t seen = 0;
  for (std::size_t line = 0; line < source_.LineCount(); ++line) {
    const std::string_view text = source_.Line(line);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos || text.compare(start, 9, "R.A.x := ") != 0) continue;
    if (seen++ == wanted) {
      // A line of the blank before it shows, so the block reads as one.
      view_.scroll = static_cast<int>(line > 0 ? line - 1 : 0);
      return;
    }
  }
}

}  // namespace dlg
