// Enlarging an image by a whole factor, each pixel a square of copies, so
// the cells and pixels of a small picture stay sharp.
#pragma once

#include "screen/bitmap_image.h"

namespace dlg {

inline constexpr int kScaleMax = 8;

// `image` with every pixel made `factor` by `factor` (1 to kScaleMax).
RgbImage ScaledImage(const RgbImage& image, int factor);

}  // namespace dlg
