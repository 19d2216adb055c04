/*
 * Finds the table of names that belongs to a flag word's field and spells a value out with it,
 * named bits first and the leftover bits as one number.
 */
#include "designer/flag_words.h"

namespace dlg {

const FlagTable* FlagTableOf(const FieldInfo& field) {
  switch (field.meaning) {
    case FieldMeaning::kOptionsWord: return &kOptionsTable;
    case FieldMeaning::kEventMaskWord: return &kEventMaskTable;
    case FieldMeaning::kWindowFlags: return &kWindowFlagTable;
    case FieldMeaning::kButtonFlags: return &kButtonFlagTable;
    case FieldMeaning::kClusterFlags: return &kClusterFlagTable;
    default: return nullptr;
  }
}

std::string FlagWordNames(const FieldInfo& field, std::int64_t value) {
  const FlagTable* table = FlagTableOf(field);
  if (table == nullptr) return {};
  // Bits without a name are kept, and shown as a number after the names.
  const auto word = static_cast<std::uint16_t>(value);
  std::string names = FormatFlags(word, *table);
  // A table of whole words names values, not single bits, so no leftover is worked out for it.
  const std::uint16_t unnamed = table->wholeWords ? 0 : UnnamedFlagBits(word, *table);
  if (unnamed != 0) {
    // The table's word for an empty value would be untrue beside a leftover bit, so the number
    // stands alone.
    if (names == table->none) names.clear();
    names += (names.empty() ? "$" : " or $") + Hex4(unnamed);
  }
  return names;
}

}  // namespace dlg
