// Rewriting a 16-colour bitmap's pixels into the standard display
// arrangement: bit value 1 blue, 2 green, 4 red, 8 bright; index 7 holds the
// lighter and index 8 the darker grey.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bmpconvert/bitmap_header.h"

namespace dlg {

// For each of the bitmap's own palette indices, the display index that
// replaces it.
using ColourMap = std::array<std::uint8_t, 16>;

// Classifies the 16 palette colours of `header`. Indices 0 and 15 stay as
// they are; 7 and 8 stay or are exchanged as palette entry 7 is bright or
// not; every other entry gets its colour bits, plus 8 when a component is
// above 128.
ColourMap BuildColourMap(const HeaderBlock& header);

// Rewrites, in place, every byte of `bitmap` from bfOffBits to its end
// through the colour map of `header`, both pixels of each byte. Row padding
// is rewritten too; a zero nibble stays zero.
void RemapPixels(const HeaderBlock& header, std::span<std::uint8_t> bitmap);

}  // namespace dlg
