/*
 * Builds each enlarged row once from its source row, then copies it whole for the rows below.
 */
#include "screen/image_scale.h"

#include <algorithm>

namespace dlg {

RgbImage ScaledImage(const RgbImage& image, int factor) {
  // Zero and negative factors also give an unscaled copy.
  if (factor <= 1) return image;
  RgbImage out;
  out.width = image.width * factor;
  out.height = image.height * factor;
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  const auto outWidth = static_cast<std::size_t>(out.width);
  for (int y = 0; y < image.height; ++y) {
    Rgb* first = out.pixels.data() + static_cast<std::size_t>(y * factor) * outWidth;
    Rgb* p = first;
    for (int x = 0; x < image.width; ++x) p = std::fill_n(p, factor, image.At(x, y));
    // With factor 3, source row 2 is built at output row 6 and copied to 7 and 8.
    for (int copy = 1; copy < factor; ++copy) std::copy_n(first, outWidth, first + copy * outWidth);
  }
  return out;
}

}  // namespace dlg
