/*
 * Looks up, sets and compares item fields through the constant field table, so no function here
 * spells out a kind's members. Lookup, number conversion and comparison all work on FieldInfo
 * entries, whose accessors reach into the item's own-field group; the item must therefore already
 * hold the group its kind selects. Comparison goes from script to item to field and stops at the
 * first difference, which comes back as text.
 */
#include "scriptreader/kind_table.h"

namespace dlg {

const FieldInfo* FindField(ItemKind kind, std::string_view name) {
  for (const FieldInfo& field : kCommonFields) {
    if (field.name == name) return &field;
  }
  // Common names are found even for an unknown kind. KindOf indexes the table unchecked, so this
  // test must come before it.
  if (!IsItemKind(kind)) return nullptr;
  for (const FieldInfo& field : KindOf(kind).ownFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Replaces the group outright, so earlier own values are lost even when the kind is unchanged.
// `item.kind` is not touched: a caller must keep the two in step, as the accessors dereference the
// group without a check.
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
  // Only quoted fields have `setText`; for other tokens it is null.
  field.setText(item, texts.Store(text));
}

std::int64_t WrittenNumber(const FieldInfo& field, const ScriptItem& item) {
  const std::int64_t stored = field.number(item);
  // At 64 bits the shift below would be undefined.
  if (field.storedSigned == field.writtenSigned || field.bits == 64) return stored;
  const std::uint64_t mask = (std::uint64_t{1} << field.bits) - 1;
  const auto bits = static_cast<std::uint64_t>(stored) & mask;
  if (!field.writtenSigned) return static_cast<std::int64_t>(bits);
  const std::uint64_t sign = std::uint64_t{1} << (field.bits - 1);
  // Two's complement by hand: 8 bits holding 200 have the sign bit 128 set, giving 200 - 255 - 1 =
  // -56.
  return (bits & sign) != 0 ? static_cast<std::int64_t>(bits) - static_cast<std::int64_t>(mask) - 1
                            : static_cast<std::int64_t>(bits);
}

// Computed in 64 bits, so 32-bit fields fit: 16 bits signed gives -32768 to 32767, 32 bits
// unsigned 0 to 4294967295.
NumberRange WrittenRange(const FieldInfo& field) {
  if (field.writtenSigned) {
    const std::int64_t half = std::int64_t{1} << (field.bits - 1);
    return {-half, half - 1};
  }
  return {0, (std::int64_t{1} << field.bits) - 1};
}

namespace {

bool SameValue(const FieldInfo& field, const ScriptItem& a, const ScriptItem& b) {
  switch (field.token) {
    case FieldToken::kNumber: return field.number(a) == field.number(b);
    case FieldToken::kQuoted: return field.text(a).View() == field.text(b).View();
    case FieldToken::kTextList: {
      const TextList x = field.list(a);
      const TextList y = field.list(b);
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].View() != y[i].View()) return false;
      }
      return true;
    }
  }
  return true;
}

std::string Difference(const FieldInfo& field, const ScriptItem& a, const ScriptItem& b) {
  const std::string name(field.name);
  switch (field.token) {
    case FieldToken::kNumber:
      return name + ": " + std::to_string(field.number(a)) + " / " +
             std::to_string(field.number(b));
    case FieldToken::kQuoted:
      return name + ": \"" + std::string(field.text(a).View()) + "\" / \"" +
             std::string(field.text(b).View()) + "\"";
    case FieldToken::kTextList: {
      const TextList x = field.list(a);
      const TextList y = field.list(b);
      if (x.size() != y.size()) {
        return name + ": " + std::to_string(x.size()) + " / " + std::to_string(y.size()) + " texts";
      }
      // Sizes are equal here; only the place is reported, counted from 1, as in "items[2]".
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].View() != y[i].View()) return name + "[" + std::to_string(i + 1) + "]";
      }
      return {};
    }
  }
  return {};
}

}  // namespace

const FieldInfo* FirstDifferentField(const ScriptItem& a, const ScriptItem& b, FieldScope scope) {
  const FieldInfo* found = nullptr;
  ForEachFieldIn(a, scope, [&](const FieldInfo& field) {
    // The walk cannot be stopped, so the null test keeps the first hit. Presence is judged by `a`
    // alone; differing validator forms still show up, since validatorKind precedes the fields that
    // depend on it.
    if (found == nullptr && !SameValue(field, a, b)) found = &field;
  });
  return found;
}

std::string FieldDifference(const ScriptItem& a, const ScriptItem& b) {
  // Must come first: items of different kinds may hold different groups, which the accessors
  // cannot read.
  if (a.kind != b.kind) return "kind: " + std::to_string(a.kind) + " / " + std::to_string(b.kind);
  if (!IsItemKind(a.kind)) return {};
  const FieldInfo* field = FirstDifferentField(a, b, FieldScope::kHeld);
  return field == nullptr ? std::string() : Difference(*field, a, b);
}

std::string ScriptDifference(const LoadedScript& a, const LoadedScript& b) {
  if (a.leadingText.View() != b.leadingText.View()) return "leading text";
  if (a.leadingNumber != b.leadingNumber) return "leading number";
  if (std::string found = FieldDifference(a.dialogItem, b.dialogItem); !found.empty()) {
    return "dialog " + found;
  }
  // Equal counts let the loop below test only `x` for its end.
  if (a.controlItems.size() != b.controlItems.size()) {
    return "controls: " + std::to_string(a.controlItems.size()) + " / " +
           std::to_string(b.controlItems.size());
  }
  std::size_t number = 1;
  for (auto x = a.controlItems.begin(), y = b.controlItems.begin(); x != a.controlItems.end();
       ++x, ++y, ++number) {
    if (std::string found = FieldDifference(*x, *y); !found.empty()) {
      return "control " + std::to_string(number) + " " + found;
    }
  }
  if (a.endMarker != b.endMarker) return "end marker";
  if (a.unsupportedList != b.unsupportedList) return "unsupported list";
  return {};
}

}  // namespace dlg
