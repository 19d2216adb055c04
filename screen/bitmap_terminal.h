// A bitmap on a terminal: two pixel rows per line of upper half blocks, the
// upper pixel as foreground and the lower as background, in as many colours
// as the terminal shows; without colour, one character per pixel pair from
// a scale of density.
#pragma once

#include <string>

#include "screen/bitmap_image.h"

namespace dlg {

enum class TerminalColours {
  kNone,
  k16,      // the SGR colours 30 to 37 and 90 to 97: the display's own 16
  k256,     // the 6x6x6 cube and grey ramp of 256-colour terminals
  kDirect,  // 24-bit colour
};

std::string HalfBlockImage(const RgbImage& image, TerminalColours colours);

// The 256-colour index nearest to `rgb`: a cube entry (16 to 231) or a grey
// (232 to 255), whichever is closer.
int Nearest256(const Rgb& rgb);

// The display colour (0 to 15) nearest to `rgb`.
int NearestDisplayColour(const Rgb& rgb);

}  // namespace dlg
