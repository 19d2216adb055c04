// One mouse drag on the design surface, from the press to the release: it
// moves the selection (the dialog too, by its frame), resizes one item by a
// corner's handle, or draws a lasso whose covered controls are selected.
// Everything a drag changes is one undo step; ending it early (an undo
// while the button is held) closes that step, and the rest of the drag
// then does nothing.
//
// Cells are the surface's (the screen the dialog is drawn on), so that a
// drag that moves the dialog itself is measured from a place that stays.
#pragma once

#include <cstddef>
#include <optional>

#include "designer/editor.h"

namespace dlg {

class DragGesture {
 public:
  enum class Kind { kNone, kMove, kResize, kLasso };

  Kind Active() const { return kind_; }

  // The selection follows the pointer from (x, y).
  void StartMove(Editor& editor, int x, int y);
  // `item` (a control or kDialogIndex) by the corner held: its left or
  // right side, its top or bottom.
  void StartResize(Editor& editor, std::size_t item, bool left, bool top, int x, int y);
  // A rectangle from (x, y); on release the controls it covers are selected,
  // added to `kept` (the selection a Shift-drag began with).
  void StartLasso(int x, int y, Selection kept);

  // The pointer is at (x, y), the button held.
  void Follow(Editor& editor, int x, int y);
  // The button is let go at (x, y).
  void Release(Editor& editor, int x, int y);
  // Ends the drag where it is: its changes so far are its step.
  void End(Editor& editor);

  // The lasso's rectangle in surface cells, while one is drawn.
  std::optional<CellRect> Lasso() const;

 private:
  void SelectCovered(Editor& editor) const;

  Kind kind_ = Kind::kNone;
  int startX_ = 0;
  int startY_ = 0;
  int lastX_ = 0;  // a move: the cell last seen; a lasso: the far corner
  int lastY_ = 0;
  std::size_t item_ = kDialogIndex;
  CellRect startBounds_;
  bool left_ = false;
  bool top_ = false;
  Selection kept_;
};

}  // namespace dlg
