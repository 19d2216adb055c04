// Two items alike in every field of their kind, texts compared by their
// characters: how an edit knows it changes nothing, and how undo is proved
// to restore.
#pragma once

#include "scriptreader/script_item.h"

namespace dlg {

bool SameItem(const ScriptItem& a, const ScriptItem& b);

}  // namespace dlg
