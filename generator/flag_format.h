// Flag words of the generated views written by name: the name lists of
// window flags, event masks, options, button and cluster flags, and the tail
// that turns a class's default word into the wanted one. Also the
// fixed-width hexadecimal used where names do not serve.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/bit_count.h"  // CountBits, used by MaskExpression

namespace dlg {

// The names a flag word's values go by in the generated code, one table per
// word that both writes them and reads them back. A bit table names single
// bits (an empty name: a bit the code writes as a number); a whole-word
// table names complete words (a cluster's flags), any other written in
// hexadecimal. `none` names a word with no named bit set ("bfNormal").
struct FlagName {
  std::uint16_t word;
  std::string_view name;
};
struct FlagTable {
  std::span<const FlagName> names;
  bool wholeWords = false;
  std::string_view none;
};

extern const FlagTable kWindowFlagTable;
extern const FlagTable kEventMaskTable;
extern const FlagTable kOptionsTable;
extern const FlagTable kButtonFlagTable;
extern const FlagTable kClusterFlagTable;

// The word's names as the generated code writes them: the named bits
// lowest first, " or " between them (empty when none is set, or `none`);
// a whole-word table's name, or "$" and four hexadecimal digits.
std::string FormatFlags(std::uint16_t word, const FlagTable& table);

// The bits of `word` that the table gives no name (all of them for a word
// a whole-word table does not name).
std::uint16_t UnnamedFlagBits(std::uint16_t word, const FlagTable& table);

// A word typed as its names and numbers (decimal, or "$" and hexadecimal),
// " or " between them, names in any case. Empty when a part is neither:
// `unknown` then holds the parts not understood, ", " between them.
std::optional<std::uint16_t> ParseFlags(std::string_view typed, const FlagTable& table,
                                        std::string& unknown);

// Turns a flag word into its names joined with " or ".
using FlagFormatter = std::string (*)(std::uint16_t word);

std::string FormatWindowFlags(std::uint16_t word);
std::string FormatEventMask(std::uint16_t word);
std::string FormatOptions(std::uint16_t word);

// The flags argument of a button and of a multi-state cluster: "bfNormal"
// when no button flag is named, a cluster word without a name in hexadecimal.
std::string FormatButtonFlags(std::uint16_t flags);
// FormatButtonFlags of a word below kLowButtonFlagWords, as nearly every
// button's is: made once for each.
inline constexpr std::uint16_t kLowButtonFlagWords = 16;
const std::string& LowButtonFlags(std::uint16_t flags);
std::string FormatClusterFlags(std::uint16_t flags);

// The assignment tail for a word that should become `wanted` and holds
// `defaultWord`: "$" + four digits + ";" when five or more bits change (set
// it outright), else " and not ..." / " or ..." + ";" to follow the field
// itself. Changed bits without a name are written as one "$" constant.
std::string MaskExpression(std::uint16_t wanted, std::uint16_t defaultWord,
                           FlagFormatter formatter);

// Upper-case digits, leading zeros kept, no prefix.
std::string Hex2(std::uint8_t value);
std::string Hex4(std::uint16_t value);
std::string Hex8(std::uint32_t value);

}  // namespace dlg
