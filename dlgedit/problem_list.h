// The problems list's cursor (F5), by the line, the screen, the ends and the
// wheel, and the way from one problem to the next from the surface
// (Ctrl-N).
#pragma once

#include <cstddef>
#include <vector>

#include "designer/problems.h"
#include "designer/selection.h"
#include "dlgedit/key.h"
#include "dlgedit/list_cursor.h"

namespace dlg {

class ProblemList {
 public:
  enum class Outcome { kStay, kChosen, kClose };

  // `page` rows make one screen. kChosen: Enter on the problem at Row().
  Outcome Key(const Key& key, std::size_t count, int page);
  void Wheel(int notches, std::size_t count) { cursor_.Wheel(notches, count); }
  // The problem the cursor is on, kept inside a list of `count`.
  std::size_t Row(std::size_t count);
  // The problem after the cursor's when its control is the one selected
  // (else the cursor's own), which the cursor then stands on.
  std::size_t Next(const std::vector<Problem>& problems, const Selection& selected);

 private:
  ListCursor cursor_;
};

// The selection of the item a problem concerns.
Selection SelectionOf(const Problem& problem);

}  // namespace dlg
