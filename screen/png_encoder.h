// An image as PNG bytes: 8-bit RGB, no interlace.
#pragma once

#include <string>

#include "screen/bitmap_image.h"

namespace dlg {

// The whole PNG file; throws std::bad_alloc when memory runs out.
std::string EncodePng(const RgbImage& image);

}  // namespace dlg
