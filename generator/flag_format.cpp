/*
 * Turns 16-bit flag words into Pascal expressions. NameList does the naming from tables indexed by
 * bit, and the thin Format functions bind it to one table each, which gives MaskExpression a
 * formatter to pass down. MaskExpression compares the wanted word with the default and writes
 * either the whole value or just the change, relying on Operand to cover bits that the formatter
 * cannot name.
 */
#include "generator/flag_format.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "common/short_string.h"

namespace dlg {
namespace {

// Indexed by bit number; an empty entry is a bit without a name.
constexpr std::array<std::string_view, 4> kWindowFlagNames = {
    "wfMove", "wfGrow", "wfClose", "wfZoom"};

// The three blanks hold the places of bits 5 to 7, so that evCommand stays at bit 8.
constexpr std::array<std::string_view, 10> kEventMaskNames = {
    "evMouseDown", "evMouseUp", "evMouseMove", "evMouseAuto", "evKeyDown",
    "",            "",          "",            "evCommand",   "evBroadcast"};

constexpr std::array<std::string_view, 16> kOptionNames = {
    "ofSelectable", "ofTopSelect",   "ofFirstClick", "ofFramed",
    "ofPreProcess", "ofPostProcess", "ofBuffered",   "ofTileable",
    "ofCenterX",    "ofCenterY",     "ofValidate",   "",
    "",             "",              "",             "ofShoehorn"};

constexpr std::array<std::string_view, 4> kButtonFlagNames = {
    "bfDefault", "bfLeftJust", "bfBroadcast", "bfGrabFocus"};

constexpr std::string_view kJoin = " or ";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kAbsoluteFormBits = 5;

// Bits that are unnamed or lie past the end of the table are skipped, so the result can be empty
// for a nonzero word.
std::string NameList(std::uint16_t word, std::span<const std::string_view> names) {
  std::string text;
  for (std::size_t bit = 0; bit < names.size(); ++bit) {
    if ((word >> bit & 1u) != 0 && !names[bit].empty()) {
      AppendCut(text, names[bit]);
      AppendCut(text, kJoin);
    }
  }
  // Drops the join left after the last name: 5 gives "wfMove or wfClose or " and then "wfMove or
  // wfClose". Empty text stays as it is.
  if (text.size() > kJoin.size()) text.resize(text.size() - kJoin.size());
  return text;
}

// The bits of `word` that the formatter gives no name; a formatter is only a
// function, so each bit is asked on its own.
std::uint16_t UnnamedBits(std::uint16_t word, FlagFormatter formatter) {
  // This works only with a formatter that returns empty text for an unnamed bit;
  // FormatButtonFlags, with its "bfNormal", would hide such bits.
  std::uint16_t unnamed = 0;
  for (int bit = 0; bit < 16; ++bit) {
    const auto value = static_cast<std::uint16_t>(1u << bit);
    if ((word & value) != 0 && formatter(value).empty()) unnamed |= value;
  }
  return unnamed;
}

// The names of the named bits, then the unnamed ones as one constant, so
// that the expression still yields the wanted word.
std::string Operand(std::uint16_t bits, FlagFormatter formatter) {
  // For event mask bits 0x0030 the formatter names evKeyDown, bit 5 is left over, and the result
  // is "evKeyDown or $0020".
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

std::string FormatWindowFlags(std::uint16_t word) { return NameList(word, kWindowFlagNames); }
std::string FormatEventMask(std::uint16_t word) { return NameList(word, kEventMaskNames); }
std::string FormatOptions(std::uint16_t word) { return NameList(word, kOptionNames); }

std::string MaskExpression(std::uint16_t wanted, std::uint16_t defaultWord,
                           FlagFormatter formatter) {
  const auto diff = static_cast<std::uint16_t>(wanted ^ defaultWord);
  if (CountBits(diff) >= kAbsoluteFormBits) {
    // WriteMaskLine recognises this form by the leading "$" and then leaves out the field before
    // it; the other form must never start with that character.
    std::string absolute = "$";
    absolute += Hex4(wanted);
    absolute += ';';
    return absolute;
  }

  // A changed bit is cleared if the default has it and added if the wanted word has it. Default 5
  // and wanted 3 differ in 6: 4 is cleared, 2 is added, giving " and not wfClose or wfGrow;".
  const auto cleared = static_cast<std::uint16_t>(diff & defaultWord);
  const auto added = static_cast<std::uint16_t>(diff & wanted);
  std::string text;
  if (cleared != 0) {
    if (CountBits(cleared) == 1) {
      text = " and not " + Operand(cleared, formatter);
    } else {
      // In Pascal "not" binds tighter than "or", so several cleared bits need the parentheses;
      // without them only the first would be inverted.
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

std::string FormatButtonFlags(std::uint16_t flags) {
  std::string names = NameList(flags, kButtonFlagNames);
  // Only bits without a name (or none) set: a plain button.
  if (names.empty()) return "bfNormal";
  return names;
}

std::string FormatClusterFlags(std::uint16_t flags) {
  static constexpr std::array<std::pair<std::uint16_t, std::string_view>, 4> kNames = {{
      {0x0101, "cfOneBit"},
      {0x0203, "cfTwoBits"},
      {0x040F, "cfFourBits"},
      {0x08FF, "cfEightBits"},
  }};
  // The word is matched whole, not bit by bit: 0x0203 gives "cfTwoBits", while 0x0202 gives
  // "$0202".
  for (const auto& [word, name] : kNames) {
    if (word == flags) return std::string(name);
  }
  std::string text = "$";
  text += Hex4(flags);
  return text;
}

std::string Hex2(std::uint8_t value) {
  // The braces build a string of two characters, high digit first.
  return {kHexDigits[value >> 4], kHexDigits[value & 0x0Fu]};
}

std::string Hex4(std::uint16_t value) {
  return Hex2(static_cast<std::uint8_t>(value >> 8)) + Hex2(static_cast<std::uint8_t>(value));
}

std::string Hex8(std::uint32_t value) {
  return Hex4(static_cast<std::uint16_t>(value >> 16)) + Hex4(static_cast<std::uint16_t>(value));
}

}  // namespace dlg
