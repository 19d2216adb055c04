// Where a new control goes: inside the dialog's interior, on cells no
// other control covers.
#pragma once

#include <optional>
#include <utility>

#include "designer/document.h"

namespace dlg {

// The top left corner (in the dialog's cells) of the first place of
// `width` by `height` cells inside the interior that no control covers,
// looking from (`column`, `row`) on in reading order: the rest of that row,
// then the rows below, then from the interior's top down to where the look
// began. Nothing when no such place is left, or the control is larger than
// the interior.
std::optional<std::pair<int, int>> FreePlace(const Document& document, int width, int height,
                                             int column, int row);

}  // namespace dlg
