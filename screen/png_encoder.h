// An image as PNG bytes, no interlace: a palette image of 4 or 8 bits a
// pixel when it has at most 256 colours, else 8-bit RGB.
#pragma once

#include <string>

#include "screen/bitmap_image.h"

namespace dlg {

// The whole PNG file; throws std::bad_alloc when memory runs out.
std::string EncodePng(const RgbImage& image);

}  // namespace dlg
