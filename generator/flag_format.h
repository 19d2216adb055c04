// Flag words of the generated views written by name: the name lists of
// window flags, event masks, options, button and cluster flags, and the tail
// that turns a class's default word into the wanted one. Also the
// fixed-width hexadecimal used where names do not serve.
#pragma once

#include <cstdint>
#include <string>

#include "common/bit_count.h"  // CountBits, used by MaskExpression

namespace dlg {

// Turns a flag word into its names joined with " or ".
using FlagFormatter = std::string (*)(std::uint16_t word);

std::string FormatWindowFlags(std::uint16_t word);
std::string FormatEventMask(std::uint16_t word);
std::string FormatOptions(std::uint16_t word);

// The flags argument of a button and of a multi-state cluster: "bfNormal"
// when no button flag is named, a cluster word without a name in hexadecimal.
std::string FormatButtonFlags(std::uint16_t flags);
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
