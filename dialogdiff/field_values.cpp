/*
 * Reads, compares, prints and copies item fields through the kind table's descriptors, so callers
 * need no code for a particular kind. ComparedFields gives the list to walk; a caller then asks
 * FieldHeld, SameValue or ShownValue about an entry, or has TakeValue copy it. The four bounds
 * travel as one entry with a null descriptor, which is why IsBounds is tested before the
 * descriptor is dereferenced.
 */
#include "dialogdiff/field_values.h"

#include <array>
#include <cstdio>

#include "designer/flag_words.h"

namespace dlg {
namespace {

bool IsBoundsField(std::string_view name) {
  return name == "left" || name == "top" || name == "right" || name == "bottom";
}

std::vector<ComparedField> FieldsOf(ItemKind kind) {
  std::vector<ComparedField> fields;
  for (const FieldInfo& field : kCommonFields) {
    // The null entry stands in for left, while top, right and bottom get none: a table order of x,
    // left, top, right, bottom, y gives x, bounds, y.
    if (field.name == "left") fields.push_back({nullptr});
    if (!IsBoundsField(field.name)) fields.push_back({&field});
  }
  for (const FieldInfo& field : KindOf(kind).ownFields) fields.push_back({&field});
  return fields;
}

bool SameTexts(const TextList& a, const TextList& b) {
  // Order counts, so ["A", "B"] and ["B", "A"] differ. The size test also keeps the index into b
  // in range.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].View() != b[i].View()) return false;
  }
  return true;
}

}  // namespace

const std::vector<ComparedField>& ComparedFields(ItemKind kind) {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The kind's number is the index, so a caller must pass a kind of the table.
  static const auto kAll = [] {
    std::array<std::vector<ComparedField>, kKinds.size()> all;
    for (const KindInfo& info : kKinds)
      all[static_cast<std::size_t>(info.kind)] = FieldsOf(info.kind);
    return all;
  }();
  return kAll[static_cast<std::size_t>(kind)];
}

bool FieldHeld(const ComparedField& field, const ScriptItem& item) {
  return field.IsBounds() || FieldPresent(*field.info, item);
}

bool SameValue(const ComparedField& field, const ScriptItem& a, const ScriptItem& b) {
  if (field.IsBounds()) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  const FieldInfo& info = *field.info;
  switch (info.token) {
    case FieldToken::kNumber: return info.number(a) == info.number(b);
    case FieldToken::kQuoted: return info.text(a).View() == info.text(b).View();
    case FieldToken::kTextList: return SameTexts(info.list(a), info.list(b));
  }
  return true;
}

std::string ShownText(std::string_view text) {
  std::string shown = "\"";
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 would be negative and print with extra hex digits;
    // the cast makes it 233, shown as \xE9.
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      shown += '\\';
      shown += c;
    } else if (code < 32 || code >= 127) {
      // Room for the backslash, the x, two hex digits and the closing null: a line break, code 10,
      // becomes \x0A.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      shown += escape;
    } else {
      shown += c;
    }
  }
  shown += '"';
  return shown;
}

std::string ShownBounds(const ScriptItem& item) {
  // Left 14, top 3, right 24 and bottom 4 give "14,3 10x1".
  return std::to_string(item.left) + "," + std::to_string(item.top) + " " +
         std::to_string(item.right - item.left) + "x" + std::to_string(item.bottom - item.top);
}

std::string ShownValue(const ComparedField& field, const ScriptItem& item) {
  if (field.IsBounds()) return ShownBounds(item);
  const FieldInfo& info = *field.info;
  switch (info.token) {
    case FieldToken::kNumber: {
      // A flag word shows the names the generated code writes as well.
      const std::int64_t number = WrittenNumber(info, item);
      const std::string names = FlagWordNames(info, number);
      return names.empty() ? std::to_string(number) : std::to_string(number) + " (" + names + ")";
    }
    case FieldToken::kQuoted: return ShownText(info.text(item).View());
    case FieldToken::kTextList: {
      std::string shown = "[";
      const TextList list = info.list(item);
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0) shown += ", ";
        shown += ShownText(list[i].View());
      }
      return shown + "]";
    }
  }
  return {};
}

void TakeValue(const ComparedField& field, const ScriptItem& from, ScriptItem& to) {
  if (field.IsBounds()) {
    to.left = from.left;
    to.top = from.top;
    to.right = from.right;
    to.bottom = from.bottom;
    return;
  }
  const FieldInfo& info = *field.info;
  switch (info.token) {
    case FieldToken::kNumber: info.setNumber(to, info.number(from)); break;
    case FieldToken::kQuoted: info.setText(to, info.text(from)); break;
    case FieldToken::kTextList: info.setList(to, info.list(from)); break;
  }
}

}  // namespace dlg
