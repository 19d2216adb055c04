// A new control of each kind, as the widget box adds it: the library's type
// and class names, a variable name no other control has, and fields that
// the translator and the Pascal compiler accept as they are.
#pragma once

#include "designer/document.h"
#include "scriptreader/script_item.h"

namespace dlg {

// A control of `kind` (any kind but the dialog) whose top left corner is at `column`,
// `row` of the dialog, meant to be appended to `document`: a label links
// to `beside` (the control selected as it is added) where a label can name
// that one, else to the last control before it that a label can name; a
// history likewise to `beside` or the last input line.
DocItem NewControl(Document& document, ItemKind kind, int column, int row,
                   std::size_t beside = kDialogIndex);

}  // namespace dlg
