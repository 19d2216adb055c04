/*
 * Turns 16-bit flag words into Pascal expressions made of names, and reads such expressions back.
 * FormatFlags and ParseFlags work from the same constant tables, so a name added to a table is
 * both written and accepted. The formatters bind FormatFlags to one table each, which gives
 * MaskExpression a plain function pointer; it asks that function bit by bit which bits have no
 * name and writes those as a number.
 */
#include "generator/flag_format.h"

#include <span>
#include <string_view>

#include "common/short_string.h"
#include "common/text_case.h"

namespace dlg {
namespace {

constexpr FlagName kWindowFlagNames[] = {
    {0x0001, "wfMove"}, {0x0002, "wfGrow"}, {0x0004, "wfClose"}, {0x0008, "wfZoom"}};

constexpr FlagName kEventMaskNames[] = {{0x0001, "evMouseDown"}, {0x0002, "evMouseUp"},
                                        {0x0004, "evMouseMove"}, {0x0008, "evMouseAuto"},
                                        {0x0010, "evKeyDown"},   {0x0100, "evCommand"},
                                        {0x0200, "evBroadcast"}};

constexpr FlagName kOptionNames[] = {
    {0x0001, "ofSelectable"}, {0x0002, "ofTopSelect"},  {0x0004, "ofFirstClick"},
    {0x0008, "ofFramed"},     {0x0010, "ofPreProcess"}, {0x0020, "ofPostProcess"},
    {0x0040, "ofBuffered"},   {0x0080, "ofTileable"},   {0x0100, "ofCenterX"},
    {0x0200, "ofCenterY"},    {0x0400, "ofValidate"},   {0x8000, "ofShoehorn"}};

constexpr FlagName kButtonFlagNames[] = {{0x0001, "bfDefault"},
                                         {0x0002, "bfLeftJust"},
                                         {0x0004, "bfBroadcast"},
                                         {0x0008, "bfGrabFocus"}};

// These words share bits: 0x0203 and 0x0101 both hold 0x0001, so a bit test would give several
// names for one word. They are compared whole.
constexpr FlagName kClusterFlagNames[] = {
    {0x0101, "cfOneBit"}, {0x0203, "cfTwoBits"}, {0x040F, "cfFourBits"}, {0x08FF, "cfEightBits"}};

constexpr std::string_view kJoin = " or ";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kAbsoluteFormBits = 5;

// Names come out in table order, so a table must list its bits from the lowest up. 0x0005 with the
// window names gives "wfMove or wfClose".
std::string NameList(std::uint16_t word, std::span<const FlagName> names) {
  std::string text;
  for (const FlagName& name : names) {
    if ((word & name.word) != 0) {
      AppendCut(text, name.name);
      AppendCut(text, kJoin);
    }
  }
  if (text.size() > kJoin.size()) text.resize(text.size() - kJoin.size());
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// A decimal or "$" hexadecimal number of at most 16 bits.
std::optional<std::uint16_t> WordNumber(std::string_view text) {
  unsigned long value = 0;
  int base = 10;
  if (text.starts_with('$')) {
    text.remove_prefix(1);
    base = 16;
  }
  // Five characters hold 65535 and keep the sum below far from overflow. Leading zeros count too:
  // "000001" is refused, as is a lone "$".
  if (text.empty() || text.size() > 5) return std::nullopt;
  for (const char c : text) {
    const std::size_t digit = kHexDigits.find(UpperAscii(c));
    if (digit == std::string_view::npos || digit >= static_cast<std::size_t>(base)) {
      return std::nullopt;
    }
    value = value * static_cast<unsigned long>(base) + digit;
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// The bits of `word` that the formatter gives no name; a formatter is only a
// function, so each bit is asked on its own.
std::uint16_t UnnamedBits(std::uint16_t word, FlagFormatter formatter) {
  std::uint16_t unnamed = 0;
  for (int bit = 0; bit < 16; ++bit) {
    const auto value = static_cast<std::uint16_t>(1u << bit);
    // Relies on the formatter returning an empty text for a bit without a name, as FormatOptions
    // and FormatEventMask do. One that falls back to a default text would make the bit look named.
    if ((word & value) != 0 && formatter(value).empty()) unnamed |= value;
  }
  return unnamed;
}

// The names of the named bits, then the unnamed ones as one constant, so
// that the expression still yields the wanted word.
std::string Operand(std::uint16_t bits, FlagFormatter formatter) {
  // For 0x0021 as an event mask this gives "evMouseDown or $0020".
  std::string text = formatter(bits);
  const std::uint16_t unnamed = UnnamedBits(bits, formatter);
  if (unnamed != 0) {
    if (!text.empty()) AppendCut(text, kJoin);
    AppendCut(text, "$");
    AppendCut(text, Hex4(unnamed));
  }
  return text;
}

}  // namespace

const FlagTable kWindowFlagTable{kWindowFlagNames, false, {}};
const FlagTable kEventMaskTable{kEventMaskNames, false, {}};
const FlagTable kOptionsTable{kOptionNames, false, {}};
const FlagTable kButtonFlagTable{kButtonFlagNames, false, "bfNormal"};
const FlagTable kClusterFlagTable{kClusterFlagNames, true, {}};

std::string FormatFlags(std::uint16_t word, const FlagTable& table) {
  if (table.wholeWords) {
    for (const FlagName& name : table.names) {
      if (name.word == word) return std::string(name.name);
    }
    std::string text = "$";
    text += Hex4(word);
    return text;
  }
  std::string names = NameList(word, table.names);
  if (names.empty() && !table.none.empty()) return std::string(table.none);
  return names;
}

std::uint16_t UnnamedFlagBits(std::uint16_t word, const FlagTable& table) {
  std::uint16_t named = 0;
  for (const FlagName& name : table.names) {
    if (!table.wholeWords)
      named = static_cast<std::uint16_t>(named | name.word);
    else if (name.word == word)
      return 0;
  }
  // When a whole-word table has no match, `named` is still zero and the full word comes back. In a
  // bit table, 0x0013 against the window names leaves 0x0010.
  return static_cast<std::uint16_t>(word & ~named);
}

std::optional<std::uint16_t> ParseFlags(std::string_view typed, const FlagTable& table,
                                        std::string& unknown) {
  unknown.clear();
  std::uint16_t word = 0;
  while (true) {
    const std::size_t join = typed.find(kJoin);
    const std::string_view part = Trimmed(typed.substr(0, join));
    bool understood = false;
    if (const auto number = WordNumber(part)) {
      word = static_cast<std::uint16_t>(word | *number);
      understood = true;
    } else if (!table.none.empty() && EqualIgnoringCase(part, table.none)) {
      understood = true;
    } else {
      for (const FlagName& name : table.names) {
        if (EqualIgnoringCase(part, name.name)) {
          word = static_cast<std::uint16_t>(word | name.word);
          understood = true;
          break;
        }
      }
    }
    // An unknown part does not end the loop, so one call reports them all. Empty input counts as
    // one empty part and fails; a zero word can be typed as "0".
    if (!understood) {
      if (!unknown.empty()) unknown += ", ";
      if (part.empty()) {
        unknown += "an empty part";
      } else {
        unknown += '"';
        unknown += part;
        unknown += '"';
      }
    }
    if (join == std::string_view::npos) break;
    typed.remove_prefix(join + kJoin.size());
  }
  if (!unknown.empty()) return std::nullopt;
  return word;
}

std::string FormatWindowFlags(std::uint16_t word) { return FormatFlags(word, kWindowFlagTable); }
std::string FormatEventMask(std::uint16_t word) { return FormatFlags(word, kEventMaskTable); }
std::string FormatOptions(std::uint16_t word) { return FormatFlags(word, kOptionsTable); }

std::string MaskExpression(std::uint16_t wanted, std::uint16_t defaultWord,
                           FlagFormatter formatter) {
  const auto diff = static_cast<std::uint16_t>(wanted ^ defaultWord);
  if (CountBits(diff) >= kAbsoluteFormBits) {
    // WriteMaskLine looks at the first character of the result: a "$" means the full value,
    // anything else makes it repeat the field before the tail.
    std::string absolute = "$";
    absolute += Hex4(wanted);
    absolute += ';';
    return absolute;
  }

  // With wanted 0x0005 and default 0x0003, 0x0006 changes: 0x0002 is cleared and 0x0004 added,
  // giving " and not wfGrow or wfClose;" with the window names. Pascal's "and" binds tighter than
  // "or", so the clearing has to stand first, next to the field; after the added bits it would act
  // on them instead.
  const auto cleared = static_cast<std::uint16_t>(diff & defaultWord);
  const auto added = static_cast<std::uint16_t>(diff & wanted);
  std::string text;
  if (cleared != 0) {
    if (CountBits(cleared) == 1) {
      text = " and not " + Operand(cleared, formatter);
    } else {
      // Pascal's "not" takes only the operand next to it, so several names need the parentheses.
      text = " and not(" + Operand(cleared, formatter) + ")";
    }
  }
  if (added != 0) {
    AppendCut(text, kJoin);
    AppendCut(text, Operand(added, formatter));
  }
  AppendCut(text, ";");
  return text;
}

std::string FormatButtonFlags(std::uint16_t flags) { return FormatFlags(flags, kButtonFlagTable); }
// `flags` must be below kLowButtonFlagWords, as it indexes the array unchecked. The array is built
// on the first call and never freed, so a returned reference stays valid until the process ends.
const std::string& LowButtonFlags(std::uint16_t flags) {
  static const auto* const made = [] {
    auto* texts = new std::string[kLowButtonFlagWords];
    for (std::uint16_t word = 0; word < kLowButtonFlagWords; ++word) {
      texts[word] = FormatButtonFlags(word);
    }
    return texts;
  }();
  return made[flags];
}

std::string FormatClusterFlags(std::uint16_t flags) {
  return FormatFlags(flags, kClusterFlagTable);
}

namespace {
// The `count` lowest hexadecimal digits of `value`, made in place: short
// enough for the text's own room.
std::string HexDigits(std::uint32_t value, std::size_t count) {
  std::string text(count, '0');
  // Fills from the right, one digit for each four bits: 0x2F with a count of 4 becomes "002F".
  // Digits beyond `count` would be dropped.
  for (std::size_t i = count; i > 0; --i, value >>= 4) text[i - 1] = kHexDigits[value & 0x0Fu];
  return text;
}
}  // namespace

std::string Hex2(std::uint8_t value) { return HexDigits(value, 2); }
std::string Hex4(std::uint16_t value) { return HexDigits(value, 4); }
std::string Hex8(std::uint32_t value) { return HexDigits(value, 8); }

}  // namespace dlg
