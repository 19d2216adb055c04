// Moving and resizing by the keyboard: one cell per arrow, the bigger step
// with Ctrl, a count typed before the arrow (any terminal sends digits),
// a jump to the next edge after End, and a size mode in which the plain
// arrows resize (for terminals that send no Shift with the arrows).
#pragma once

#include <optional>
#include <string>

#include "designer/editor.h"
#include "dlgedit/key.h"
#include "dlgedit/key_table.h"

namespace dlg {

enum class Direction { kLeft, kRight, kUp, kDown };

// The bigger step, in cells.
inline constexpr int kBigStep = 5;

// How far the selection (a resize: its right or bottom side) goes in
// `direction` to meet the next edge of a control outside the selection or
// of the dialog's interior (the screen's, for the dialog itself); nothing
// when there is none that way.
std::optional<int> EdgeDistance(const Document& document, const Selection& selection,
                                Direction direction, bool resize);

class LayoutKeys {
 public:
  // Acts on `action` (typed as `key`) when it is one of the arrows, steps,
  // counts or modes; false for any other action, which drops a count or a
  // jump waiting for its arrow. `status` gets what the status line says.
  bool Handle(EditAction action, const Key& key, Editor& editor, std::string& status);

  bool SizeMode() const { return sizeMode_; }
  void LeaveSizeMode() { sizeMode_ = false; }

 private:
  void Step(Direction direction, int cells, bool resize, Editor& editor, std::string& status);

  bool sizeMode_ = false;
  int count_ = 0;
  bool snap_ = false;
};

}  // namespace dlg
