// The one description of every item kind: the fields a script holds for it,
// in file order, with their token, stored width and written form, and what
// else is known of the kind. The loader reads a script by it, the record
// list packs items by it, the writer saves them by it and an editor shows
// and sets fields by it, so a field is named here and nowhere else.
//
// The table is constant: code that walks it with VisitFields is expanded at
// compile time, each field read or set as directly as if written by hand.
// Code that walks it at run time (by a field's name, say) goes through the
// same entries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/stored_text.h"
#include "scriptreader/loaded_script.h"
#include "scriptreader/script_item.h"

namespace dlg {

// What a field is made of in the script.
enum class FieldToken : std::uint8_t {
  kQuoted,    // one string
  kNumber,    // one integer
  kTextList,  // a counted run of strings: a cluster's item texts
};

// When a field stands in the script at all.
enum class FieldPresence : std::uint8_t {
  kAlways,
  kValidatorForm,  // only for the input-line validator forms in `validatorForms`
  kCounted,        // as many strings as the count before it says (ListCount)
};

// What a number stands for, where it is more than a number: how an editor
// shows it (a word of named bits, a choice).
enum class FieldMeaning : std::uint8_t {
  kValue,
  kOptionsWord,    // Options bits
  kEventMaskWord,  // EventMask bits
  kButtonFlags,
  kWindowFlags,
  kClusterFlags,
  kPalette,        // 0 blue, 2 none, any other cyan
  kValidatorForm,  // 0 to 3 a form, any other none
};

// What a field is to the rest of the dialog, where it is more than a value
// of its own item.
enum class FieldRole : std::uint8_t {
  kPlain,
  // Names another control by its variable name, and the source names that
  // control by it: it must name one.
  kLink,
  // The same, or empty for none.
  kOptionalLink,
  // Names a scroll bar, but the source passes the general variable the
  // field stands for (Control, Control1) instead of the name.
  kPassedLink,
  // Names a field of the dialog's data record: the dataFieldName of a kind
  // with data, and the further fields such a kind adds beside it.
  kDataField,
};

// A cluster's item texts follow a count of 1 to this many; other counts
// (0, and the script's negative numbers) bring none.
inline constexpr std::uint16_t kMaxClusterItems = 32768;

struct FieldInfo {
  std::string_view name;
  FieldToken token = FieldToken::kNumber;
  FieldPresence presence = FieldPresence::kAlways;
  // Numbers: the bits kept (8, 16 or 32) and whether the stored value is
  // signed; whether it is written as signed decimal.
  std::uint8_t bits = 0;
  bool storedSigned = false;
  bool writtenSigned = false;
  // kValidatorForm: bit n set means present for validator kind n.
  std::uint8_t validatorForms = 0;
  // In the canonical layout the field starts a new line.
  bool lineStart = false;
  FieldMeaning meaning = FieldMeaning::kValue;
  FieldRole role = FieldRole::kPlain;
  // The source holds the text as a Pascal name (a variable, a class, a
  // constant), where it holds it at all, and not as a string or an
  // expression.
  bool isName = false;

  // Access through the field's own group. Only those of its token are set.
  std::int64_t (*number)(const ScriptItem&) = nullptr;     // the stored value
  void (*setNumber)(ScriptItem&, std::int64_t) = nullptr;  // keeps the low bits
  StoredText (*text)(const ScriptItem&) = nullptr;
  void (*setText)(ScriptItem&, StoredText) = nullptr;
  TextList (*list)(const ScriptItem&) = nullptr;
  void (*setList)(ScriptItem&, TextList) = nullptr;
  // kCounted: how many strings the script holds for the list.
  std::size_t (*listCount)(const ScriptItem&) = nullptr;
};

// How a cluster kind reads its item states.
enum class ClusterForm : std::uint8_t { kNone, kPlain, kMultiState };

struct KindInfo {
  ItemKind kind;
  std::string_view description;  // for people: "button", "list box"
  // The designer's type name and the library's pointer type of a new item.
  std::string_view typeName;
  std::string_view className;
  std::size_t group;  // the OwnFields alternative that holds its own fields
  std::span<const FieldInfo> ownFields;
  bool hasData;    // may give the data record a field of its own
  bool supported;  // offered by the target library
  ClusterForm cluster;
  // Whether the source puts a control of the kind in a variable at all:
  // labels and history lists are inserted straight into the dialog, so
  // they need no variable name and never become what Control holds.
  bool hasVariable;
  // Whether the library has a class of the kind's own: multi-state boxes
  // are made of the library's multi-check boxes, the class a new one gets.
  bool ownClass = true;
};

namespace kind_table {

template <typename>
struct MemberTraits;
template <typename Class, typename Type>
struct MemberTraits<Type Class::*> {
  using Group = Class;
  using Value = Type;
};

// The group that holds a field: the item itself for the common fields,
// else its own-field group, which the item's kind selects.
template <typename Group>
const Group& GroupIn(const ScriptItem& item) {
  if constexpr (std::is_same_v<Group, ScriptItem>) {
    return item;
  } else {
    return *std::get_if<Group>(&item.own);
  }
}
template <typename Group>
Group& GroupIn(ScriptItem& item) {
  if constexpr (std::is_same_v<Group, ScriptItem>) {
    return item;
  } else {
    return *std::get_if<Group>(&item.own);
  }
}

// The member itself, or element `Index` of an array member.
inline constexpr int kWhole = -1;
template <auto Member, int Index, typename Group>
decltype(auto) Slot(Group& group) {
  if constexpr (Index == kWhole) {
    return (group.*Member);
  } else {
    return ((group.*Member)[Index]);
  }
}

template <auto Member, int Index = kWhole>
struct Access {
  using Group = typename MemberTraits<decltype(Member)>::Group;
  using Value = std::remove_cvref_t<decltype(Slot<Member, Index>(std::declval<Group&>()))>;

  static std::int64_t Number(const ScriptItem& item) {
    return static_cast<std::int64_t>(Slot<Member, Index>(GroupIn<Group>(item)));
  }
  static void SetNumber(ScriptItem& item, std::int64_t value) {
    Slot<Member, Index>(GroupIn<Group>(item)) = static_cast<Value>(value);
  }
  static StoredText Text(const ScriptItem& item) {
    return Slot<Member, Index>(GroupIn<Group>(item));
  }
  static void SetText(ScriptItem& item, StoredText text) {
    Slot<Member, Index>(GroupIn<Group>(item)) = text;
  }
  static TextList List(const ScriptItem& item) { return Slot<Member, Index>(GroupIn<Group>(item)); }
  static void SetList(ScriptItem& item, TextList list) {
    Slot<Member, Index>(GroupIn<Group>(item)) = list;
  }
};

struct Line {
  bool start = false;
};
inline constexpr Line kNewLine{true};
inline constexpr Line kSameLine{false};

// A number kept at the width of its member; written as signed decimal when
// `writtenSigned`, else as unsigned.
template <auto Member, int Index = kWhole>
constexpr FieldInfo Number(std::string_view name, bool writtenSigned, Line line = kSameLine,
                           FieldPresence presence = FieldPresence::kAlways,
                           std::uint8_t forms = 0) {
  using A = Access<Member, Index>;
  using Value = typename A::Value;
  static_assert(std::is_integral_v<Value> && sizeof(Value) <= 4);
  FieldInfo f;
  f.name = name;
  f.token = FieldToken::kNumber;
  f.presence = presence;
  f.bits = static_cast<std::uint8_t>(sizeof(Value) * 8);
  f.storedSigned = std::is_signed_v<Value>;
  f.writtenSigned = writtenSigned;
  f.validatorForms = forms;
  f.lineStart = line.start;
  f.number = &A::Number;
  f.setNumber = &A::SetNumber;
  return f;
}

template <auto Member, int Index = kWhole>
constexpr FieldInfo Quoted(std::string_view name, Line line = kSameLine,
                           FieldPresence presence = FieldPresence::kAlways,
                           std::uint8_t forms = 0) {
  using A = Access<Member, Index>;
  static_assert(std::is_same_v<typename A::Value, StoredText>);
  FieldInfo f;
  f.name = name;
  f.token = FieldToken::kQuoted;
  f.presence = presence;
  f.validatorForms = forms;
  f.lineStart = line.start;
  f.text = &A::Text;
  f.setText = &A::SetText;
  return f;
}

inline std::size_t ClusterTextCount(const ScriptItem& item) {
  const std::uint16_t count = GroupIn<ClusterFields>(item).itemCount;
  return count >= 1 && count <= kMaxClusterItems ? count : 0;
}

constexpr FieldInfo ItemTexts(std::string_view name) {
  using A = Access<&ClusterFields::items>;
  FieldInfo f;
  f.name = name;
  f.token = FieldToken::kTextList;
  f.presence = FieldPresence::kCounted;
  f.list = &A::List;
  f.setList = &A::SetList;
  f.listCount = &ClusterTextCount;
  return f;
}

constexpr FieldInfo Meaning(FieldInfo field, FieldMeaning meaning) {
  field.meaning = meaning;
  return field;
}

constexpr FieldInfo Role(FieldInfo field, FieldRole role) {
  field.role = role;
  return field;
}

constexpr FieldInfo Name(FieldInfo field) {
  field.isName = true;
  return field;
}

inline constexpr bool kSigned = true;
inline constexpr bool kUnsigned = false;
constexpr std::uint8_t Forms(std::initializer_list<std::uint8_t> forms) {
  std::uint8_t mask = 0;
  for (std::uint8_t form : forms) mask = static_cast<std::uint8_t>(mask | 1u << form);
  return mask;
}
inline constexpr FieldPresence kInForm = FieldPresence::kValidatorForm;

using S = ScriptItem;

// The 21 fields every item begins with. The bounds are written signed.
inline constexpr std::array kCommonFields = {
    Quoted<&S::typeName>("typeName", kNewLine),
    Name(Quoted<&S::className>("className")),
    Number<&S::left>("left", kSigned, kNewLine),
    Number<&S::top>("top", kSigned),
    Number<&S::right>("right", kSigned),
    Number<&S::bottom>("bottom", kSigned),
    Meaning(Number<&S::defaultOptions>("defaultOptions", kUnsigned, kNewLine),
            FieldMeaning::kOptionsWord),
    Meaning(Number<&S::options>("options", kUnsigned), FieldMeaning::kOptionsWord),
    Meaning(Number<&S::defaultEventMask>("defaultEventMask", kUnsigned),
            FieldMeaning::kEventMaskWord),
    Meaning(Number<&S::eventMask>("eventMask", kUnsigned), FieldMeaning::kEventMaskWord),
    Number<&S::helpCtx>("helpCtx", kUnsigned),
    Number<&S::spareNumber>("spareNumber", kUnsigned),
    Name(Quoted<&S::optionIds, 0>("optionIds[1]", kNewLine)),
    Name(Quoted<&S::optionIds, 1>("optionIds[2]")),
    Name(Quoted<&S::optionIds, 2>("optionIds[3]")),
    Name(Quoted<&S::optionIds, 3>("optionIds[4]")),
    Name(Quoted<&S::optionIds, 4>("optionIds[5]")),
    Name(Quoted<&S::optionIds, 5>("optionIds[6]")),
    Name(Quoted<&S::helpCtxName>("helpCtxName", kNewLine)),
    Name(Role(Quoted<&S::dataFieldName>("dataFieldName"), FieldRole::kDataField)),
    Name(Quoted<&S::varName>("varName")),
};

inline constexpr std::array kDialogFields = {
    Meaning(Number<&DialogFields::palette>("palette", kUnsigned, kNewLine), FieldMeaning::kPalette),
    Meaning(Number<&DialogFields::windowFlags>("windowFlags", kUnsigned),
            FieldMeaning::kWindowFlags),
    Name(Quoted<&DialogFields::functionName>("functionName")),
    Quoted<&DialogFields::spareText>("spareText"),
    Quoted<&DialogFields::title>("title"),
};

inline constexpr std::array kButtonFields = {
    Name(Quoted<&ButtonFields::commandName>("commandName", kNewLine)),
    Quoted<&ButtonFields::title>("title"),
    Number<&ButtonFields::command>("command", kUnsigned),
    Meaning(Number<&ButtonFields::buttonFlags>("buttonFlags", kUnsigned),
            FieldMeaning::kButtonFlags),
};

// Static texts, plain and coloured.
inline constexpr std::array kStaticTextFields = {
    Number<&StaticTextFields::color>("color", kUnsigned, kNewLine),
    Quoted<&StaticTextFields::text>("text"),
};

// The validator kind is written signed: 255, no validator, is -1.
inline constexpr std::array kInputLineFields = {
    Number<&InputLineFields::maxLen>("maxLen", kUnsigned, kNewLine),
    Meaning(Number<&InputLineFields::validatorKind>("validatorKind", kSigned),
            FieldMeaning::kValidatorForm),
    Name(Quoted<&InputLineFields::validatorClass>("validatorClass")),
    Number<&InputLineFields::autoFill>("autoFill", kUnsigned, kSameLine, kInForm,
                                       Forms({kPictureValidator})),
    Quoted<&InputLineFields::picture>("picture", kSameLine, kInForm, Forms({kPictureValidator})),
    Number<&InputLineFields::rangeMin>("rangeMin", kSigned, kSameLine, kInForm,
                                       Forms({kRangeValidator})),
    Number<&InputLineFields::rangeMax>("rangeMax", kSigned, kSameLine, kInForm,
                                       Forms({kRangeValidator})),
    Number<&InputLineFields::transfer>("transfer", kUnsigned, kSameLine, kInForm,
                                       Forms({kRangeValidator})),
    Quoted<&InputLineFields::validatorArgs>("validatorArgs", kSameLine, kInForm,
                                            Forms({kCharSetValidator, kArgsValidator})),
    Number<&InputLineFields::charSet, 0>("charSet[1]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
    Number<&InputLineFields::charSet, 1>("charSet[2]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
    Number<&InputLineFields::charSet, 2>("charSet[3]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
    Number<&InputLineFields::charSet, 3>("charSet[4]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
    Number<&InputLineFields::charSet, 4>("charSet[5]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
    Number<&InputLineFields::charSet, 5>("charSet[6]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
    Number<&InputLineFields::charSet, 6>("charSet[7]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
    Number<&InputLineFields::charSet, 7>("charSet[8]", kSigned, kSameLine, kInForm,
                                         Forms({kCharSetValidator})),
};

inline constexpr std::array kLabelFields = {
    Quoted<&LabelFields::text>("text", kNewLine),
    Name(Role(Quoted<&LabelFields::linkName>("linkName"), FieldRole::kLink)),
};

inline constexpr std::array kHistoryFields = {
    Number<&HistoryFields::historyId>("historyId", kUnsigned, kNewLine),
    Name(Role(Quoted<&HistoryFields::linkName>("linkName"), FieldRole::kLink)),
};

inline constexpr std::array kNumericFields = {
    Quoted<&NumericFields::spareText>("spareText", kNewLine),
    Number<&NumericFields::numArg1>("numArg1", kUnsigned),
    Number<&NumericFields::numArg2>("numArg2", kSigned),
    Number<&NumericFields::numArg3>("numArg3", kSigned),
    Number<&NumericFields::numArg4>("numArg4", kUnsigned),
};

// Check boxes and radio buttons; multi-state boxes add their states on a
// line of their own.
inline constexpr std::array kClusterFields = {
    Number<&ClusterFields::itemCount>("itemCount", kUnsigned, kNewLine),
    Number<&ClusterFields::enabledMask>("enabledMask", kSigned),
    ItemTexts("items"),
};
inline constexpr std::array kMultiStateFields = {
    kClusterFields[0],
    kClusterFields[1],
    kClusterFields[2],
    Meaning(Number<&ClusterFields::clusterFlags>("clusterFlags", kUnsigned, kNewLine),
            FieldMeaning::kClusterFlags),
    Number<&ClusterFields::selRange>("selRange", kUnsigned),
    Quoted<&ClusterFields::states>("states"),
};

inline constexpr std::array kListBoxFields = {
    Number<&ListBoxFields::columns>("columns", kUnsigned, kNewLine),
    Name(Role(Quoted<&ListBoxFields::scrollBarName>("scrollBarName"), FieldRole::kOptionalLink)),
};

inline constexpr std::array kMemoFields = {
    Name(Role(Quoted<&MemoFields::bufferFieldName>("bufferFieldName", kNewLine),
              FieldRole::kDataField)),
    Number<&MemoFields::bufSize>("bufSize", kUnsigned),
    Role(Quoted<&MemoFields::scrollBarName>("scrollBarName"), FieldRole::kPassedLink),
    Role(Quoted<&MemoFields::scrollBar1Name>("scrollBar1Name"), FieldRole::kPassedLink),
};

template <typename Group>
constexpr std::size_t GroupIndex() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    std::size_t index = 0;
    ((std::is_same_v<Group, std::variant_alternative_t<I, OwnFields>> ? (index = I) : 0), ...);
    return index;
  }
  (std::make_index_sequence<std::variant_size_v<OwnFields>>{});
}

inline constexpr ClusterForm kNoCluster = ClusterForm::kNone;
inline constexpr bool kVariable = true;
inline constexpr bool kNoVariable = false;
inline constexpr bool kNoOwnClass = false;

}  // namespace kind_table

inline constexpr std::span<const FieldInfo> kCommonFields = kind_table::kCommonFields;

// The dialog and every control kind, indexed by kind.
inline constexpr std::array<KindInfo, kLastControlKind + 1> kKinds = [] {
  using namespace kind_table;
  return std::array<KindInfo, kLastControlKind + 1>{{
      {kDialogKind, "dialog", "TDialog", "PDialog", GroupIndex<DialogFields>(), kDialogFields,
       false, true, kNoCluster, kVariable},
      {kButtonKind, "button", "TButton", "PButton", GroupIndex<ButtonFields>(), kButtonFields,
       false, true, kNoCluster, kVariable},
      {kStaticTextKind, "static text", "TStaticText", "PStaticText", GroupIndex<StaticTextFields>(),
       kStaticTextFields, false, true, kNoCluster, kVariable},
      {kColorTextKind, "coloured static text", "TColourText", "PStaticText",
       GroupIndex<StaticTextFields>(), kStaticTextFields, false, false, kNoCluster, kVariable},
      {kInputLineKind, "input line", "TInputLine", "PInputLine", GroupIndex<InputLineFields>(),
       kInputLineFields, true, true, kNoCluster, kVariable},
      {kLabelKind, "label", "TLabel", "PLabel", GroupIndex<LabelFields>(), kLabelFields, false,
       true, kNoCluster, kNoVariable},
      {kHistoryKind, "history list", "THistory", "PHistory", GroupIndex<HistoryFields>(),
       kHistoryFields, false, true, kNoCluster, kNoVariable},
      {kNumericKind, "numeric control", "TNumberDial", "PNumberDial", GroupIndex<NumericFields>(),
       kNumericFields, true, false, kNoCluster, kVariable},
      {kCheckBoxesKind, "check boxes", "TCheckBoxes", "PCheckBoxes", GroupIndex<ClusterFields>(),
       kClusterFields, true, true, ClusterForm::kPlain, kVariable},
      {kRadioButtonsKind, "radio buttons", "TRadioButtons", "PRadioButtons",
       GroupIndex<ClusterFields>(), kClusterFields, true, true, ClusterForm::kPlain, kVariable},
      {kMultiStateKind, "multi-state boxes", "TMultiCheckBoxes", "PMultiCheckBoxes",
       GroupIndex<ClusterFields>(), kMultiStateFields, true, true, ClusterForm::kMultiState,
       kVariable, kNoOwnClass},
      {kListBoxKind, "list box", "TListBox", "PListBox", GroupIndex<ListBoxFields>(),
       kListBoxFields, true, true, kNoCluster, kVariable},
      {kMemoKind, "memo", "TMemo", "PMemo", GroupIndex<MemoFields>(), kMemoFields, true, true,
       kNoCluster, kVariable},
      {kScrollBarKind,
       "scroll bar",
       "TScrollBar",
       "PScrollBar",
       GroupIndex<ScrollBarFields>(),
       {},
       false,
       true,
       kNoCluster,
       kVariable},
  }};
}();

constexpr bool IsItemKind(int kind) { return kind >= kDialogKind && kind <= kLastControlKind; }
// The entry of `kind`, which IsItemKind accepts.
constexpr const KindInfo& KindOf(ItemKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

// Whether `rows`, one row for each kind that says its kind in `kind`, has
// them in kind order, so that a row is found by its kind: each table of
// per-kind facts kept beside this one asserts it at compile time.
template <typename Rows>
constexpr bool InKindOrder(const Rows& rows) {
  std::size_t k = 0;
  for (const auto& row : rows) {
    if (row.kind != static_cast<ItemKind>(k)) return false;
    ++k;
  }
  return k == kKinds.size();
}
static_assert(InKindOrder(kKinds));

// Whether `field` of an item of its kind stands in the script for `item`:
// a validator form's fields only for that form.
inline bool FieldPresent(const FieldInfo& field, const ScriptItem& item) {
  if (field.presence != FieldPresence::kValidatorForm) return true;
  const std::uint8_t form = kind_table::GroupIn<InputLineFields>(item).validatorKind;
  return form < 8 && (field.validatorForms >> form & 1u) != 0;
}

// Calls `visit(field)` for each common field, then each own field of `kind`.
template <typename Visit>
void ForEachField(ItemKind kind, Visit&& visit) {
  for (const FieldInfo& field : kCommonFields) visit(field);
  if (!IsItemKind(kind)) return;
  for (const FieldInfo& field : KindOf(kind).ownFields) visit(field);
}

// Which fields a walk over an item takes: those a script holds for it (a
// validator form's only for its form), or every field its kind stores.
enum class FieldScope : std::uint8_t { kHeld, kStored };

// The same for the fields of `item` in `scope`, in file order.
template <typename Visit>
void ForEachFieldIn(const ScriptItem& item, FieldScope scope, Visit&& visit) {
  ForEachField(item.kind, [&](const FieldInfo& field) {
    if (scope == FieldScope::kStored || FieldPresent(field, item)) visit(field);
  });
}

// Calls `visit(text)` for each text a script holds for the list field
// `field` of `item`: as many as its count says, an empty text for each one
// the list lacks.
template <typename Visit>
void ForEachListText(const FieldInfo& field, const ScriptItem& item, Visit&& visit) {
  const TextList list = field.list(item);
  const std::size_t count = field.listCount(item);
  for (std::size_t i = 0; i < count; ++i) visit(i < list.size() ? list[i] : StoredText());
}

// Calls `visit(field, text)` for each text of `item` in `scope`, in file
// order: its quoted fields and a cluster's item texts.
template <typename Visit>
void ForEachText(const ScriptItem& item, Visit&& visit, FieldScope scope = FieldScope::kHeld) {
  ForEachFieldIn(item, scope, [&](const FieldInfo& field) {
    if (field.token == FieldToken::kQuoted) visit(field, field.text(item));
    if (field.token == FieldToken::kTextList) {
      ForEachListText(field, item, [&](StoredText text) { visit(field, text); });
    }
  });
}

// Whether `field` names another control (its role is one of the links).
constexpr bool NamesControl(const FieldInfo& field) {
  return field.role == FieldRole::kLink || field.role == FieldRole::kOptionalLink ||
         field.role == FieldRole::kPassedLink;
}

// Calls `visit(field)` for each own field of `kind` that names another
// control, in file order.
template <typename Visit>
void ForEachLinkField(ItemKind kind, Visit&& visit) {
  if (!IsItemKind(kind)) return;
  for (const FieldInfo& field : KindOf(kind).ownFields) {
    if (NamesControl(field)) visit(field);
  }
}

// The field by which the source names one other control of a `kind` item
// (a label's, a history list's, a list box's): the one a designer sets by
// picking that control. Null for a kind without one.
constexpr const FieldInfo* NamingField(ItemKind kind) {
  if (!IsItemKind(kind)) return nullptr;
  for (const FieldInfo& field : KindOf(kind).ownFields) {
    if (field.role == FieldRole::kLink || field.role == FieldRole::kOptionalLink) return &field;
  }
  return nullptr;
}

// Calls `visit(field, name)` for each field `item` adds to the dialog's data
// record, as the source declares them: none unless its kind has data and
// its dataFieldName is not empty, then that one and the kind's further data
// fields (a memo's buffer).
template <typename Visit>
void ForEachDataField(const ScriptItem& item, Visit&& visit) {
  if (!IsItemKind(item.kind) || !KindOf(item.kind).hasData || item.dataFieldName.empty()) return;
  ForEachField(item.kind, [&](const FieldInfo& field) {
    if (field.role == FieldRole::kDataField) visit(field, field.text(item));
  });
}

// The common field, or the own field of `kind`, named `name`; null when
// there is none.
const FieldInfo* FindField(ItemKind kind, std::string_view name);

// An item of `kind` with every field zero or empty.
ScriptItem MakeItem(ItemKind kind);
// Gives `item` the own-field group of `kind`, its fields zero or empty.
void ResetOwnFields(ScriptItem& item, ItemKind kind);

// Sets a text field to an owned copy of `text` (cut to 255 characters).
void SetFieldText(ScriptItem& item, const FieldInfo& field, std::string_view text,
                  TextStore& texts);

// The number as the script writes it: the stored value, read as signed or
// unsigned at its width as the field's written form says.
std::int64_t WrittenNumber(const FieldInfo& field, const ScriptItem& item);
// The values a field's written form takes; SetNumber keeps the low bits of
// any other.
struct NumberRange {
  std::int64_t min;
  std::int64_t max;
};
NumberRange WrittenRange(const FieldInfo& field);

// The first field, in file order, that `a` and `b`, of one kind and one
// own-field group, hold differently, texts compared by their characters;
// null when there is none.
const FieldInfo* FirstDifferentField(const ScriptItem& a, const ScriptItem& b, FieldScope scope);

// That field as a line ("kind: 1 / 2", "left: 3 / 4"), held fields only;
// empty when they are the same item in a script.
std::string FieldDifference(const ScriptItem& a, const ScriptItem& b);

// The first thing that two loaded scripts hold differently, by the same
// rule: the leading text and number, the dialog, each control ("control 3
// title: ..."), the end marker. Empty when they are the same script.
std::string ScriptDifference(const LoadedScript& a, const LoadedScript& b);

// Calls `visit(at)` for each field of `List` in order, where `List` has a
// constant `fields` span and `decltype(at)::info` is the field's entry, a
// constant: code in `visit` can test it with `if constexpr`.
template <typename List, std::size_t Index>
struct FieldAt {
  static constexpr const FieldInfo& info = List::fields[Index];
};
template <typename List, typename Visit>
inline void VisitFields(Visit&& visit) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { (visit(FieldAt<List, I>{}), ...); }
  (std::make_index_sequence<List::fields.size()>{});
}
struct CommonFieldList {
  static constexpr std::span<const FieldInfo> fields = kCommonFields;
};
template <ItemKind Kind>
struct OwnFieldList {
  static constexpr std::span<const FieldInfo> fields = kKinds[Kind].ownFields;
};
template <ItemKind Kind>
using OwnGroupOf = std::variant_alternative_t<kKinds[Kind].group, OwnFields>;

// Calls `visit(std::integral_constant<ItemKind, K>{})` for the `kind` given,
// which IsItemKind accepts, and returns what it returns.
template <typename Visit>
inline decltype(auto) WithKind(ItemKind kind, Visit&& visit) {
  using Visitor = std::remove_reference_t<Visit>;
  using Result = decltype(visit(std::integral_constant<ItemKind, 0>{}));
  using Call = Result (*)(Visitor&);
  static constexpr auto kCalls = []<std::size_t... K>(std::index_sequence<K...>) {
    return std::array<Call, sizeof...(K)>{[](Visitor& v) -> Result {
      return v(std::integral_constant<ItemKind, static_cast<ItemKind>(K)>{});
    }...};
  }
  (std::make_index_sequence<kKinds.size()>{});
  return kCalls[static_cast<std::size_t>(kind)](visit);
}

// The place among the common texts of the common text field `name`, the
// order in which items keep them.
constexpr std::size_t CommonTextIndex(std::string_view name) {
  std::size_t index = 0;
  for (const FieldInfo& field : kCommonFields) {
    if (field.token != FieldToken::kQuoted) continue;
    if (field.name == name) return index;
    ++index;
  }
  return index;
}
constexpr std::size_t CommonTextCount() {
  std::size_t count = 0;
  for (const FieldInfo& field : kCommonFields) count += field.token == FieldToken::kQuoted;
  return count;
}

}  // namespace dlg
