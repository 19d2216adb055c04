#include "scriptreader/kind_table.h"

namespace dlg {

const FieldInfo* FindField(ItemKind kind, std::string_view name) {
  for (const FieldInfo& field : kCommonFields) {
    if (field.name == name) return &field;
  }
  if (!IsItemKind(kind)) return nullptr;
  for (const FieldInfo& field : KindOf(kind).ownFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

void ResetOwnFields(ScriptItem& item, ItemKind kind) {
  WithKind(kind, [&](auto k) { item.own.emplace<OwnGroupOf<decltype(k)::value>>(); });
}

ScriptItem MakeItem(ItemKind kind) {
  ScriptItem item;
  item.kind = kind;
  ResetOwnFields(item, kind);
  return item;
}

void SetFieldText(ScriptItem& item, const FieldInfo& field, std::string_view text,
                  TextStore& texts) {
  field.setText(item, texts.Store(text));
}

std::int64_t WrittenNumber(const FieldInfo& field, const ScriptItem& item) {
  const std::int64_t stored = field.number(item);
  if (field.storedSigned == field.writtenSigned || field.bits == 64) return stored;
  const std::uint64_t mask = (std::uint64_t{1} << field.bits) - 1;
  const auto bits = static_cast<std::uint64_t>(stored) & mask;
  if (!field.writtenSigned) return static_cast<std::int64_t>(bits);
  const std::uint64_t sign = std::uint64_t{1} << (field.bits - 1);
  return (bits & sign) != 0 ? static_cast<std::int64_t>(bits) - static_cast<std::int64_t>(mask) - 1
                            : static_cast<std::int64_t>(bits);
}

NumberRange WrittenRange(const FieldInfo& field) {
  if (field.writtenSigned) {
    const std::int64_t half = std::int64_t{1} << (field.bits - 1);
    return {-half, half - 1};
  }
  return {0, (std::int64_t{1} << field.bits) - 1};
}

}  // namespace dlg
