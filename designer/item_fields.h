// The fields of an item as the table of kinds (scriptreader/kind_table.h)
// lists them: what copies an item's texts into another store and what
// compares two items goes through the table, so no field is forgotten by
// one of them.
#pragma once

#include "scriptreader/kind_table.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Calls `visit(field)` for each common field, then each own field of `kind`.
template <typename Visit>
void ForEachField(ItemKind kind, Visit&& visit) {
  for (const FieldInfo& field : kCommonFields) visit(field);
  if (!IsItemKind(kind)) return;
  for (const FieldInfo& field : KindOf(kind).ownFields) visit(field);
}

// Calls `visit(text)` for each quoted field of `item`; a cluster's item
// texts are a list of their own and are left out.
template <typename Visit>
void ForEachText(const ScriptItem& item, Visit&& visit) {
  ForEachField(item.kind, [&](const FieldInfo& field) {
    if (field.token == FieldToken::kQuoted) visit(field.text(item));
  });
}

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
