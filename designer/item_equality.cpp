/*
 * Tells whether two items match, settling kind and own alternative before any stored field is
 * compared.
 */
#include "designer/item_equality.h"

#include "scriptreader/kind_table.h"

namespace dlg {

bool SameItem(const ScriptItem& a, const ScriptItem& b) {
  return a.kind == b.kind && a.own.index() == b.own.index() &&
         FirstDifferentField(a, b, FieldScope::kStored) == nullptr;
}

}  // namespace dlg
