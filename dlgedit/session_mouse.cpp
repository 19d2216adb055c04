// The mouse on a session: a click selects, a drag moves the selection (the
// dialog by its frame), a corner's handle resizes (the dialog's too),
// Shift-click adds or takes out, a drag on the empty surface draws a lasso;
// in the modes a click picks. The drag itself is a DragGesture.
#include <algorithm>

#include "dlgedit/edit_session.h"

namespace dlg {

// Turns a terminal position into a cell counted from the dialog's top left corner, the coordinates
// controls use. With surfaceX 5, the surface panel at column 20 and the dialog at column 10, x =
// 40 gives 5 + 40 - 20 - 10 = 15. Left of or above the dialog the result is negative.
std::pair<int, int> EditSession::DialogCell(int x, int y, const PanelLayout& layout) const {
  const ScriptItem& dialog = editor_.Doc().Dialog();
  return {view_.surfaceX + x - layout.surface.left - dialog.left,
          view_.surfaceY + y - layout.surface.top - dialog.top};
}

std::optional<std::size_t> EditSession::ControlAt(int column, int row) {
  const Document& document = editor_.Doc();
  // The last one drawn is the one on top.
  for (std::size_t i = document.Size(); i-- > 0;) {
    if (BoundsOf(document.Control(i)).Contains(column, row)) return i;
  }
  return std::nullopt;
}

void EditSession::HandleMouse(const InputEvent& event, const PanelLayout& layout) {
  if (event.kind == EventKind::kWheelUp || event.kind == EventKind::kWheelDown) {
    HandleWheel(event, layout);
    return;
  }
  // The drag works in the surface's cells, which stay when the dialog moves.
  const int sx = view_.surfaceX + event.x - layout.surface.left;
  const int sy = view_.surfaceY + event.y - layout.surface.top;
  if (event.kind == EventKind::kDrag) {
    drag_.Follow(editor_, sx, sy);
    return;
  }
  if (event.kind == EventKind::kRelease) {
    drag_.Release(editor_, sx, sy);
    return;
  }
  // A press. One whose release never came ends its drag first.
  drag_.End(editor_);
  if (layout.objects.Contains(event.x, event.y) && view_.focus != Focus::kWidgetBox &&
      view_.focus != Focus::kFormatMenu) {
    const int shown = event.y - layout.objects.top - 1;
    const std::size_t count = editor_.Doc().Size() + 1;
    const int listRow =
        ObjectsFirstShown(editor_.Doc(), view_, layout.objects.Height() - 1) + shown;
    if (shown >= 0 && listRow < static_cast<int>(count)) {
      objects_.Click(static_cast<std::size_t>(listRow), event.shift, editor_);
    }
    return;
  }
  if (!layout.surface.Contains(event.x, event.y) || view_.focus == Focus::kSource ||
      view_.focus == Focus::kHelp) {
    return;
  }
  view_.focus = Focus::kSurface;
  keeping_ = false;
  const auto [column, row] = DialogCell(event.x, event.y, layout);
  const Selection selected = editor_.Selected();
  const ScriptItem& dialog = editor_.Doc().Dialog();
  if (view_.mode == EditMode::kNormal && !event.shift) {
    // The handles sit one cell outside each corner, the dialog's too.
    auto corner = [&](const CellRect& b, bool& left, bool& top) {
      left = sx == b.left - 1;
      top = sy == b.top - 1;
      return (left || sx == b.right) && (top || sy == b.bottom);
    };
    bool left = false;
    bool top = false;
    for (const std::size_t index : selected.controls) {
      const CellRect onScreen =
          BoundsOf(editor_.Doc().Control(index)).Shifted(dialog.left, dialog.top);
      if (corner(onScreen, left, top)) {
        editor_.Select({{index}});
        drag_.StartResize(editor_, index, left, top, sx, sy);
        return;
      }
    }
    if (selected.IsDialog() && corner(BoundsOf(dialog), left, top)) {
      drag_.StartResize(editor_, kDialogIndex, left, top, sx, sy);
      return;
    }
  }
  const std::optional<std::size_t> hit = ControlAt(column, row);
  if (view_.mode != EditMode::kNormal) {
    if (hit) HandleModePick(*hit, event.shift);
    return;
  }
  if (!hit) {
    const CellRect frame = BoundsOf(dialog);
    const bool onFrame = frame.Contains(sx, sy) && (sx == frame.left || sx == frame.right - 1 ||
                                                    sy == frame.top || sy == frame.bottom - 1);
    if (onFrame && !event.shift) {
      // The title bar and the frame hold the dialog itself.
      editor_.Select({});
      drag_.StartMove(editor_, sx, sy);
      return;
    }
    if (!event.shift) editor_.Select({});
    drag_.StartLasso(sx, sy, event.shift ? selected : Selection{});
    return;
  }
  if (event.shift) {
    Selection more = selected;
    more.Toggle(*hit);
    editor_.Select(more);
    return;
  }
  if (!selected.Contains(*hit)) editor_.Select({{*hit}});
  drag_.StartMove(editor_, sx, sy);
}

}  // namespace dlg
