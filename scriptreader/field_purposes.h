// What each field of the table of kinds does in the generated code, in one
// line for people: an editor shows it beside the field's name. Kept beside
// the table and checked against it, so no field is left without one.
#pragma once

#include <string_view>

#include "scriptreader/kind_table.h"

namespace dlg {

// The purpose of `field` in an item of `kind` (a few names, "title" or
// "text", mean one thing for one kind and another for the next); empty for
// a field the table does not know.
std::string_view FieldPurpose(ItemKind kind, const FieldInfo& field);

}  // namespace dlg
