// How many colours the terminal shows, and how the display's 16 colours
// are put on it: exactly where it takes 24-bit colour, as the nearest of
// the 256-colour palette, as the 16 standard colours, or not at all.
#pragma once

#include <cstdint>
#include <string_view>

namespace dlg {

enum class ColourDepth { kMonochrome, k16, k256, kDirect };

// `noColour` is NO_COLOR's value (null when unset), `colourTerm` that of
// COLORTERM, `colours` the terminal's colour count. NO_COLOR set to any
// non-empty text turns colour off whatever the terminal offers.
ColourDepth ChooseColourDepth(const char* noColour, const char* colourTerm, int colours);

// The display colour `index` (0 to 15) in the 256-colour palette: the
// nearest entry of its 6x6x6 cube or grey ramp.
int Nearest256(int index);

// The display colour `index` as a terminal's basic colour (1 red, 2 green,
// 4 blue, the display's bits the other way round), 8 added for bright.
int Basic16(int index);

// 0xRRGGBB of display colour `index`.
std::uint32_t DisplayRgb(int index);

}  // namespace dlg
