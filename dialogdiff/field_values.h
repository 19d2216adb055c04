// The fields of an item as the comparison and the merge see them, with the
// values as the words show them: the kind table's fields in file order,
// except that the four bounds are one field, "bounds".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scriptreader/kind_table.h"
#include "scriptreader/script_item.h"

namespace dlg {

// One compared field: a field of the kind table, or the bounds (null).
struct ComparedField {
  const FieldInfo* info = nullptr;
  bool IsBounds() const { return info == nullptr; }
  std::string_view Name() const { return info == nullptr ? "bounds" : info->name; }
};

// The compared fields of an item of `kind`: the common fields, the bounds
// where left stands, then the own fields of the kind.
const std::vector<ComparedField>& ComparedFields(ItemKind kind);

// Whether a script holds the field for `item` (a validator form's fields
// only for that form).
bool FieldHeld(const ComparedField& field, const ScriptItem& item);

bool SameValue(const ComparedField& field, const ScriptItem& a, const ScriptItem& b);

// The value as the words show it: bounds "14,3 10x1", a text quoted, a
// number in decimal as the script writes it (a flag word with its names
// after it, "5 (ofSelectable or ofFirstClick)"), item texts as ["A", "B"].
std::string ShownValue(const ComparedField& field, const ScriptItem& item);

// A text in double quotes: \" and \\ escaped, every byte outside printable
// ASCII as \xNN.
std::string ShownText(std::string_view text);

// Left,top widthxheight.
std::string ShownBounds(const ScriptItem& item);

// Gives `to` the value of the field in `from` (items of one kind). A text
// or a list then refers to where `from`'s does.
void TakeValue(const ComparedField& field, const ScriptItem& from, ScriptItem& to);

}  // namespace dlg
