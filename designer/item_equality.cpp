/*
 * Walks the table of kinds once and reads each listed field from both items, so they are equal
 * only if none differs.
 */
#include "designer/item_equality.h"

#include "designer/item_fields.h"

namespace dlg {
namespace {

bool SameTexts(const TextList& a, const TextList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].View() != b[i].View()) return false;
  }
  return true;
}

}  // namespace

bool SameItem(const ScriptItem& a, const ScriptItem& b) {
  // Both items are read through the kind of a, so b must hold the same alternative.
  if (a.kind != b.kind || a.own.index() != b.own.index()) return false;
  bool same = true;
  ForEachField(a.kind, [&](const FieldInfo& field) {
    // ForEachField has no early exit; this skips the rest after a difference.
    if (!same) return;
    switch (field.token) {
      case FieldToken::kNumber:
        same = field.number(a) == field.number(b);
        break;
      case FieldToken::kQuoted:
        same = field.text(a).View() == field.text(b).View();
        break;
      case FieldToken::kTextList:
        same = SameTexts(field.list(a), field.list(b));
        break;
    }
  });
  return same;
}

}  // namespace dlg
