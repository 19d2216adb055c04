// A bitmap on a terminal: two pixel rows per line of upper half blocks, the
// upper pixel as foreground and the lower as background, in 24-bit colour;
// without colour, one character per pixel pair from a scale of density.
#pragma once

#include <string>

#include "screen/bitmap_image.h"

namespace dlg {

std::string HalfBlockImage(const RgbImage& image, bool colour);

}  // namespace dlg
