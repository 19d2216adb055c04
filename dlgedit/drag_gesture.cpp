/*
 * Turns pointer positions into editor changes for one drag at a time. A start method records the
 * kind and the press, Follow applies each new position, and Release follows once more, selects
 * what a lasso covers and ends the drag. Moves and resizes keep an editor group open from start to
 * End.
 */
#include "dlgedit/drag_gesture.h"

#include <algorithm>

namespace dlg {

void DragGesture::StartMove(Editor& editor, int x, int y) {
  End(editor);
  kind_ = Kind::kMove;
  lastX_ = x;
  lastY_ = y;
  editor.BeginGroup();
}

void DragGesture::StartResize(Editor& editor, std::size_t item, bool left, bool top, int x, int y) {
  End(editor);
  kind_ = Kind::kResize;
  item_ = item;
  startBounds_ = BoundsOf(editor.Doc().Item(item));
  left_ = left;
  top_ = top;
  startX_ = x;
  startY_ = y;
  editor.BeginGroup();
}

void DragGesture::StartLasso(int x, int y, Selection kept) {
  kind_ = Kind::kLasso;
  startX_ = lastX_ = x;
  startY_ = lastY_ = y;
  kept_ = std::move(kept);
}

void DragGesture::Follow(Editor& editor, int x, int y) {
  switch (kind_) {
    case Kind::kNone: return;
    case Kind::kMove: {
      int dx = x - lastX_;
      int dy = y - lastY_;
      if (editor.Selected().IsDialog()) {
        // The dialog stays on the screen: its corner never goes past the
        // screen's top left.
        const ScriptItem& dialog = editor.Doc().Dialog();
        dx = std::max(dx, -dialog.left);
        dy = std::max(dy, -dialog.top);
      }
      // The last cell advances by what was applied, not by the pointer. After a pull of -5 cut to
      // -3, the pointer must come back two cells before the dialog moves again.
      if ((dx != 0 || dy != 0) && editor.MoveSelected(dx, dy)) {
        lastX_ += dx;
        lastY_ += dy;
      }
      return;
    }
    case Kind::kResize: {
      // A control's index can be past the end if controls were removed during the drag.
      if (item_ != kDialogIndex && item_ >= editor.Doc().Size()) return;
      // The corner follows the pointer from where the drag began; the item
      // keeps at least one cell each way.
      const int dx = x - startX_;
      const int dy = y - startY_;
      // Starting from the bounds at the press keeps the limits from adding up. With left 4 and
      // right 10, a left side pulled by 9 stops at 9.
      CellRect b = startBounds_;
      if (left_)
        b.left = std::min(b.left + dx, b.right - 1);
      else
        b.right = std::max(b.right + dx, b.left + 1);
      if (top_)
        b.top = std::min(b.top + dy, b.bottom - 1);
      else
        b.bottom = std::max(b.bottom + dy, b.top + 1);
      editor.SetBounds(item_, b);
      return;
    }
    case Kind::kLasso:
      lastX_ = x;
      lastY_ = y;
      return;
  }
}

void DragGesture::Release(Editor& editor, int x, int y) {
  Follow(editor, x, y);
  // Must come before End, which clears the kind and with it the rectangle SelectCovered reads.
  if (kind_ == Kind::kLasso) SelectCovered(editor);
  End(editor);
}

void DragGesture::End(Editor& editor) {
  if (kind_ == Kind::kMove || kind_ == Kind::kResize) editor.EndGroup();
  kind_ = Kind::kNone;
}

std::optional<CellRect> DragGesture::Lasso() const {
  if (kind_ != Kind::kLasso) return std::nullopt;
  // Right and bottom lie one past the last cell: a press at 5 dragged back to 2 gives left 2 and
  // right 6.
  return CellRect{std::min(startX_, lastX_), std::min(startY_, lastY_),
                  std::max(startX_, lastX_) + 1, std::max(startY_, lastY_) + 1};
}

// A control is taken when the lasso covers it whole.
void DragGesture::SelectCovered(Editor& editor) const {
  const std::optional<CellRect> lasso = Lasso();
  const Document& document = editor.Doc();
  const ScriptItem& dialog = document.Dialog();
  Selection chosen = kept_;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (lasso->Contains(BoundsOf(document.Control(i)).Shifted(dialog.left, dialog.top)) &&
        !chosen.Contains(i)) {
      chosen.controls.push_back(i);
    }
  }
  // A lasso round nothing leaves the selection as it was.
  if (chosen.controls.size() > kept_.controls.size() || kept_.IsDialog()) editor.Select(chosen);
}

}  // namespace dlg
