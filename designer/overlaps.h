// Which controls overlap which, for the problems list: for each control
// the first control created before it that shares a cell with it, and how
// many of the earlier ones do.
#pragma once

#include <cstddef>
#include <vector>

#include "designer/document.h"

namespace dlg {

struct EarlierOverlaps {
  std::size_t first = kDialogIndex;  // none
  std::size_t count = 0;
};

// One entry per control. Controls with the same bounds are taken as one
// rectangle, so a pile of n controls costs n steps, not n * n.
std::vector<EarlierOverlaps> FindEarlierOverlaps(const Document& document);

}  // namespace dlg
