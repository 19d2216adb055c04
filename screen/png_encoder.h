// An image as PNG bytes, no interlace: a palette image of 4 or 8 bits a
// pixel when it has at most 256 colours, else 8-bit RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/bitmap_image.h"

namespace dlg {

// The whole PNG file; throws std::bad_alloc when memory runs out.
std::string EncodePng(const RgbImage& image);

// An image of at most 16 colours given as its palette and rows of 4-bit
// indices, two pixels a byte, the left one in the high nibble; each row
// (width + 1) / 2 bytes, top row first.
struct PaletteImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> rows;
};

std::string EncodePng(const PaletteImage& image);

}  // namespace dlg
