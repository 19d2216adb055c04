// The fields of an item as the table of kinds (scriptreader/kind_table.h)
// lists them: what copies an item's texts into another store goes through
// the table's walks, so no field is forgotten.
#pragma once

#include "scriptreader/kind_table.h"
#include "scriptreader/script_item.h"

namespace dlg {

// An item of the kind of `from` with its fields and nothing else: numbers
// as they are, each text as `store(text)` returns it (a copy in another
// store). A cluster's item texts are left for the caller.
template <typename Store>
ScriptItem CopiedItem(const ScriptItem& from, Store&& store) {
  ScriptItem copy = MakeItem(from.kind);
  ForEachField(from.kind, [&](const FieldInfo& field) {
    if (field.token == FieldToken::kNumber) field.setNumber(copy, field.number(from));
    if (field.token == FieldToken::kQuoted) field.setText(copy, store(field.text(from).View()));
  });
  return copy;
}

}  // namespace dlg
