/*
 * Answers whether a name can stand in generated Pascal source: whether its characters form an
 * identifier, whether it is a reserved word, and whether the view library or Pascal already
 * declares it. Two constant tables hold the facts, the sorted reserved words and the declared
 * names, the latter with flags for where a name is used. Both lookups ignore letter case and first
 * ask a small filter of first letters and lengths, which IsReservedWord and FindDeclaredName each
 * build on their first call. An entry found can be handed to HidesUsedName or DescribeDeclared,
 * which read only its fields.
 */
#include "designer/pascal_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/text_case.h"
#include "designer/name_groups.h"

namespace dlg {
namespace {

// The underscore counts as a letter, so a name may start with it.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The words Free Pascal's default mode keeps for itself, in capitals and in
// alphabetical order. Its modifiers (absolute, inline, self, ...) and the
// words of the object modes (class, try, ...) may name things in it.
constexpr std::array<std::string_view, 59> kReservedWords = {
    "AND",
    "ARRAY",
    "ASM",
    "BEGIN",
    "BITPACKED",
    "CASE",
    "CONST",
    "CONSTRUCTOR",
    "DESTRUCTOR",
    "DIV",
    "DO",
    "DOWNTO",
    "ELSE",
    "END",
    "EXPORTS",
    "FILE",
    "FINALIZATION",
    "FOR",
    "FUNCTION",
    "GOTO",
    "IF",
    "IMPLEMENTATION",
    "IN",
    "INHERITED",
    "INITIALIZATION",
    "INTERFACE",
    "LABEL",
    "LIBRARY",
    "MOD",
    "NIL",
    "NOT",
    "OBJECT",
    "OF",
    "OPERATOR",
    "OR",
    "OTHERWISE",
    "PACKED",
    "PROCEDURE",
    "PROGRAM",
    "PROPERTY",
    "RECORD",
    "REPEAT",
    "RESOURCESTRING",
    "SET",
    "SHL",
    "SHR",
    "SPECIALIZE",
    "STRING",
    "THEN",
    "THREADVAR",
    "TO",
    "TYPE",
    "UNIT",
    "UNTIL",
    "USES",
    "VAR",
    "WHILE",
    "WITH",
    "XOR",
};

// IsReservedWord searches the table by halves, which needs this order; a word put in the wrong
// place stops the build here instead of being missed at run time.
static_assert(std::is_sorted(kReservedWords.begin(), kReservedWords.end()));

using D = DeclaredAs;
using M = MadeAs;

// Number and Type leave the other fields at their defaults: from the library, no constructor
// (kNone), and not fit as the function's result type.
constexpr DeclaredName Number(std::string_view name) { return {name, D::kNumber}; }
constexpr DeclaredName Type(std::string_view name) { return {name, D::kType}; }
constexpr DeclaredName Class(std::string_view name, MadeAs made, bool holdsDialog = false) {
  return {name, D::kClass, made, holdsDialog};
}
// Turns a library entry into one of Pascal's own. The entry comes by value, so Own(Type("Word"),
// false, true) changes a copy: a type used by the data record but not by the function's
// statements.
constexpr DeclaredName Own(DeclaredName name, bool inFunction = false, bool inRecord = false) {
  name.fromLibrary = false;
  name.inFunction = inFunction;
  name.inRecord = inRecord;
  return name;
}
constexpr bool kInFunction = true;

// What the library's interface declares, as its stand-in in the tests
// (tests/generator/pascal/dlgstub.pas) does, and the few names of Pascal's
// own that a generated function could be made to hide.
const DeclaredName kDeclared[] = {
    Number("Charlen"),
    Number("Boxheight"),
    Number("DefaultButHt"),
    Number("ofSelectable"),
    Number("ofTopSelect"),
    Number("ofFirstClick"),
    Number("ofFramed"),
    Number("ofPreProcess"),
    Number("ofPostProcess"),
    Number("ofBuffered"),
    Number("ofTileable"),
    Number("ofCenterX"),
    Number("ofCenterY"),
    Number("ofValidate"),
    Number("ofShoehorn"),
    Number("evMouseDown"),
    Number("evMouseUp"),
    Number("evMouseMove"),
    Number("evMouseAuto"),
    Number("evKeyDown"),
    Number("evCommand"),
    Number("evBroadcast"),
    Number("wfMove"),
    Number("wfGrow"),
    Number("wfClose"),
    Number("wfZoom"),
    Number("bfNormal"),
    Number("bfDefault"),
    Number("bfLeftJust"),
    Number("bfBroadcast"),
    Number("bfGrabFocus"),
    Number("cfOneBit"),
    Number("cfTwoBits"),
    Number("cfFourBits"),
    Number("cfEightBits"),
    Number("dpBlueDialog"),
    Number("dpCyanDialog"),
    Number("hcNoContext"),
    Number("voTransfer"),
    Number("DeFaultOpts"),
    Number("cmOK"),

    Type("TPoint"),
    Type("TRect"),
    Type("TView"),
    Type("TGroup"),
    Type("TWindow"),
    Type("TDialog"),
    Type("TButton"),
    Type("OptionRec"),
    Type("TOptionButton"),
    Type("TStaticText"),
    Type("TgStaticText"),
    Type("TValidator"),
    Type("TPXPictureValidator"),
    Type("TRangeValidator"),
    Type("TCharSet"),
    Type("TFilterValidator"),
    Type("TCollection"),
    Type("TStringCollection"),
    Type("TStringLookupValidator"),
    Type("TInputLine"),
    Type("TgInputLine"),
    Type("TLabel"),
    Type("TgLabel"),
    Type("THistory"),
    Type("TSItem"),
    Type("TCluster"),
    Type("TCheckBoxes"),
    Type("TRadioButtons"),
    Type("TMultiCheckBoxes"),
    Type("TScrollBar"),
    Type("TListBox"),
    Type("TMemo"),
    Type("PCollection"),
    Type("PStringCollection"),
    Type("PSItem"),

    Class("PView", M::kBounds, true),
    Class("PGroup", M::kBounds, true),
    Class("PWindow", M::kBounds, true),
    Class("PDialog", M::kDialog, true),
    Class("PButton", M::kButton),
    Class("POptionButton", M::kOptionButton),
    Class("PStaticText", M::kText),
    Class("PgStaticText", M::kOptionText),
    Class("PValidator", M::kValidator),
    Class("PPXPictureValidator", M::kPictureValidator),
    Class("PRangeValidator", M::kRangeValidator),
    Class("PFilterValidator", M::kFilterValidator),
    Class("PStringLookupValidator", M::kLookupValidator),
    // The plain input line has no constructor of its own: it is made as a view.
    Class("PInputLine", M::kBounds),
    Class("PgInputLine", M::kInputLine),
    Class("PLabel", M::kText),
    Class("PgLabel", M::kLabel),
    Class("PHistory", M::kHistory),
    Class("PCluster", M::kCluster),
    Class("PCheckBoxes", M::kCluster),
    Class("PRadioButtons", M::kCluster),
    Class("PMultiCheckBoxes", M::kMultiCluster),
    Class("PScrollBar", M::kBounds),
    Class("PListBox", M::kListBox),
    Class("PMemo", M::kMemo),

    {"NewSItem", D::kRoutine},

    Own(Type("Integer")),
    Own(Type("Word"), false, true),
    Own(Type("Byte")),
    Own(Type("ShortInt")),
    Own(Type("SmallInt")),
    Own(Type("LongInt"), false, true),
    Own(Type("LongWord")),
    Own(Type("Cardinal")),
    Own(Type("Int64")),
    Own(Type("QWord")),
    Own(Type("Boolean")),
    Own(Type("Char"), false, true),
    Own(Type("Real")),
    Own(Type("Single")),
    Own(Type("Double")),
    Own(Type("Extended")),
    Own(Type("Pointer")),
    Own(Type("PChar")),
    Own(Type("ShortString")),
    Own(Type("AnsiString")),
    Own({"True", D::kBoolean}, kInFunction),
    Own({"False", D::kBoolean}, kInFunction),
    Own(Number("MaxInt")),
    Own(Number("MaxLongint")),
    Own({"New", D::kRoutine}, kInFunction),
    Own({"Dispose", D::kRoutine}),
    Own({"SizeOf", D::kRoutine}),
    Own({"Assigned", D::kRoutine}),
};

}  // namespace

// The scan runs before the test for a leading digit and the first bad character decides, so "9 a"
// gives "a space".
std::string IdentifierFault(std::string_view name) {
  if (name.empty()) return "it is empty";
  for (const char c : name) {
    if (IsLetter(c) || IsDigit(c)) continue;
    // char may be signed: without the cast a byte such as 0xC4 would be negative and be taken for
    // a control character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == ' ') return "a space";
    // Tested before the control characters, since a tab (0x09) is below 0x20 and would get their
    // message.
    if (c == '\t') return "a tab";
    if (byte >= 0x80) return "a character outside ASCII";
    if (byte < 0x20 || byte == 0x7F) return "a control character";
    return std::string("the character '") + c + "'";
  }
  // front() is valid here because the empty name has already been answered.
  if (IsDigit(name.front())) return "it starts with a digit";
  return {};
}

// `name` in capitals in `buffer`, for names no longer than it.
template <std::size_t N>
std::string_view InCapitals(std::string_view name, std::array<char, N>& buffer) {
  for (std::size_t i = 0; i < name.size(); ++i) buffer[i] = UpperAscii(name[i]);
  // The view points into the caller's buffer and holds only while that buffer lives unchanged.
  // Characters past name.size() are left as they were, so the buffer needs no clearing first.
  return {buffer.data(), name.size()};
}

// For each capital first letter, a bit for each length that some name of
// `names` beginning with it has: most names asked about are let go on
// that alone, without a search.
namespace {
using LengthsByLetter = std::array<std::uint32_t, 256>;
template <typename Names, typename NameOf>
LengthsByLetter LengthsOf(const Names& names, NameOf nameOf) {
  LengthsByLetter lengths{};
  for (const auto& entry : names) {
    const std::string_view name = nameOf(entry);
    // A 32-bit word has bits for lengths up to 31. An entry of 32 characters or more sets no bit,
    // and MayBeIn then says no for it.
    if (!name.empty() && name.size() < 32) {
      lengths[static_cast<unsigned char>(UpperAscii(name[0]))] |= std::uint32_t{1} << name.size();
    }
  }
  return lengths;
}
// False is final, true only means that a search is worth it. Among the reserved words M begins
// only MOD, so its bits are 1 << 3 = 8: "Memo" gives 8 >> 4 = 0 and is let go, while "Max" gives 1
// and is searched for in vain.
bool MayBeIn(const LengthsByLetter& lengths, std::string_view name) {
  return !name.empty() && name.size() < 32 &&
         (lengths[static_cast<unsigned char>(UpperAscii(name[0]))] >> name.size() & 1) != 0;
}
}  // namespace

bool IsReservedWord(std::string_view name) {
  static const LengthsByLetter kLengths =
      LengthsOf(kReservedWords, [](std::string_view word) { return word; });
  // The longest reserved words, such as IMPLEMENTATION, have 14 letters, so 16 characters hold
  // each of them and a longer name is refused before it is copied.
  std::array<char, 16> buffer;
  if (name.size() > buffer.size() || !MayBeIn(kLengths, name)) return false;
  return std::binary_search(kReservedWords.begin(), kReservedWords.end(), InCapitals(name, buffer));
}

bool IsUnsignedNumber(std::string_view text, unsigned long max) {
  // Nine digits reach at most 999999999, which fits an unsigned long of 32 bits, so the sum below
  // cannot overflow. Leading zeros count as digits: "007" is 7, but ten zeros are refused.
  if (text.empty() || text.size() > 9) return false;
  unsigned long value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value <= max;
}

// The hash picks a slot, and the search walks on from it until the name or an empty slot turns up.
// The pointer returned leads into kDeclared, so it stays valid while the program runs and is not
// the caller's to free.
const DeclaredName* FindDeclaredName(std::string_view name) {
  // An open table by the name's hash in any letter case, a quarter full;
  // the first of names that differ only in case is the one kept.
  struct Table {
    std::vector<const DeclaredName*> slots;
    LengthsByLetter lengths{};
  };
  static const Table kTable = [] {
    Table table;
    // A power of two lets the mask stand in for a modulo. The 130 entries ask for 520 slots,
    // rounded up to 1024; the empty ones keep the walks short and make sure that each one ends.
    table.slots.assign(std::bit_ceil(std::size(kDeclared) * 4), nullptr);
    table.lengths = LengthsOf(kDeclared, [](const DeclaredName& d) { return d.name; });
    const std::size_t mask = table.slots.size() - 1;
    for (const DeclaredName& declared : kDeclared) {
      std::size_t slot = NameHashOf(declared.name) & mask;
      while (table.slots[slot] != nullptr &&
             !EqualIgnoringCase(table.slots[slot]->name, declared.name)) {
        slot = (slot + 1) & mask;
      }
      // A filled slot here holds the same name in some letter case, so the earlier entry stays.
      if (table.slots[slot] == nullptr) table.slots[slot] = &declared;
    }
    return table;
  }();
  // The longest entries, such as PStringLookupValidator, have 22 characters. An entry of more than
  // 24 would never be found unless this limit grew with it.
  if (name.empty() || name.size() > 24 || !MayBeIn(kTable.lengths, name)) return nullptr;
  const std::size_t mask = kTable.slots.size() - 1;
  // Probes with the same hash, mask and step as the build above; otherwise it could meet an empty
  // slot before the entry.
  for (std::size_t slot = NameHashOf(name) & mask; kTable.slots[slot] != nullptr;
       slot = (slot + 1) & mask) {
    if (EqualIgnoringCase(kTable.slots[slot]->name, name)) return kTable.slots[slot];
  }
  return nullptr;
}

// Of Pascal's own names, New counts in both places, Word only beside the record, and Integer in
// neither.
bool HidesUsedName(const DeclaredName& declared, bool besideRecord) {
  return declared.fromLibrary || declared.inFunction || (besideRecord && declared.inRecord);
}

std::size_t DeclaredNameCount() { return std::size(kDeclared); }
// The index must be below DeclaredNameCount(); it is not checked here.
const DeclaredName& DeclaredNameAt(std::size_t index) { return kDeclared[index]; }

std::string DescribeDeclared(const DeclaredName& declared) {
  std::string text = declared.fromLibrary ? "the library's " : "Pascal's ";
  // Numbers and booleans share one word, so True gives "Pascal's constant True". The name is
  // spelled as in the table, not as it was looked up.
  switch (declared.what) {
    case DeclaredAs::kNumber:
    case DeclaredAs::kBoolean: text += "constant "; break;
    case DeclaredAs::kType: text += "type "; break;
    case DeclaredAs::kClass: text += "class "; break;
    case DeclaredAs::kRoutine: text += "routine "; break;
  }
  return text + std::string(declared.name);
}

}  // namespace dlg
