// A new dialog of 78 by 23 cells holding one control of every kind, each
// added as the designer adds it, at a place of its own.
#pragma once

#include "designer/editor.h"

namespace dlg {

Editor EveryKindAdded();

}  // namespace dlg
