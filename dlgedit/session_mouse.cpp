// The mouse on a session: a click selects, a drag moves the selection, a
// corner's handle resizes, Shift-click adds; in the modes a click picks.
#include <algorithm>

#include "dlgedit/edit_session.h"

namespace dlg {

std::pair<int, int> EditSession::DialogCell(int x, int y, const PanelLayout& layout) const {
  const ScriptItem& dialog = editor_.Doc().Dialog();
  return {view_.surfaceX + x - layout.surface.left - dialog.left,
          view_.surfaceY + y - layout.surface.top - dialog.top};
}

std::optional<std::size_t> EditSession::ControlAt(int column, int row) {
  const Document& document = editor_.Doc();
  // The last one drawn is the one on top.
  for (std::size_t i = document.Size(); i-- > 0;) {
    const ScriptItem& control = document.Control(i);
    if (column >= control.left && column < control.right && row >= control.top &&
        row < control.bottom) {
      return i;
    }
  }
  return std::nullopt;
}

void EditSession::HandleMouse(const InputEvent& event, const PanelLayout& layout) {
  const auto [column, row] = DialogCell(event.x, event.y, layout);
  if (event.kind == EventKind::kDrag || event.kind == EventKind::kRelease) {
    if (drag_ == Drag::kNone) return;
    const int dx = column - dragX_;
    const int dy = row - dragY_;
    if (drag_ == Drag::kMove && (dx != 0 || dy != 0)) {
      editor_.MoveSelected(dx, dy);
      dragX_ = column;
      dragY_ = row;
    } else if (drag_ == Drag::kResize && dragItem_ < editor_.Doc().Size()) {
      // The corner follows the pointer from where the drag began; the
      // control keeps at least one cell each way.
      Bounds bounds = dragStart_;
      if (dragLeft_) bounds.left = std::min(bounds.left + dx, bounds.right - 1);
      else bounds.right = std::max(bounds.right + dx, bounds.left + 1);
      if (dragTop_) bounds.top = std::min(bounds.top + dy, bounds.bottom - 1);
      else bounds.bottom = std::max(bounds.bottom + dy, bounds.top + 1);
      editor_.SetBounds(dragItem_, bounds);
    }
    if (event.kind == EventKind::kRelease) {
      editor_.EndGroup();
      drag_ = Drag::kNone;
    }
    return;
  }
  // A press. One whose release never came ends its drag first.
  if (drag_ != Drag::kNone) {
    editor_.EndGroup();
    drag_ = Drag::kNone;
  }
  if (layout.objects.Contains(event.x, event.y)) {
    const int shown = event.y - layout.objects.top - 1;
    const std::size_t count = editor_.Doc().Size() + 1;
    const std::size_t current =
        editor_.Selected().IsDialog() ? 0 : editor_.Selected().controls.back() + 1;
    const int listRow = FirstShown(current, count, layout.objects.Height() - 1) + shown;
    if (shown >= 0 && listRow < static_cast<int>(count)) {
      editor_.Select(listRow == 0 ? Selection{}
                                  : Selection{{static_cast<std::size_t>(listRow - 1)}});
    }
    return;
  }
  if (!layout.surface.Contains(event.x, event.y) || view_.focus == Focus::kSource ||
      view_.focus == Focus::kHelp) {
    return;
  }
  view_.focus = Focus::kSurface;
  const Selection& selected = editor_.Selected();
  if (view_.mode == EditMode::kNormal && !event.shift) {
    // The handles sit one cell outside each corner.
    for (const std::size_t index : selected.controls) {
      const ScriptItem& control = editor_.Doc().Control(index);
      const bool left = column == control.left - 1;
      const bool top = row == control.top - 1;
      if ((left || column == control.right) && (top || row == control.bottom)) {
        editor_.Select({{index}});
        drag_ = Drag::kResize;
        dragItem_ = index;
        dragStart_ = BoundsOf(control);
        dragLeft_ = left;
        dragTop_ = top;
        dragX_ = column;
        dragY_ = row;
        editor_.BeginGroup();
        return;
      }
    }
  }
  const std::optional<std::size_t> hit = ControlAt(column, row);
  if (view_.mode != EditMode::kNormal) {
    if (hit) HandleModePick(*hit, event.shift);
    return;
  }
  if (!hit) {
    if (!event.shift) editor_.Select({});
    return;
  }
  if (event.shift) {
    Selection more = selected;
    if (more.Contains(*hit)) {
      more.controls.erase(std::find(more.controls.begin(), more.controls.end(), *hit));
    } else {
      more.controls.push_back(*hit);
    }
    editor_.Select(more);
    return;
  }
  if (!selected.Contains(*hit)) editor_.Select({{*hit}});
  drag_ = Drag::kMove;
  dragX_ = column;
  dragY_ = row;
  editor_.BeginGroup();
}

}  // namespace dlg
