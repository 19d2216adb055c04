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

// The largest picture written: at most kPngSideMax pixels a side and
// kPngPixelsMax in all (the 255x255 screen in an 8x16 font at scale 8 is
// 16320 by 32640, within both). A larger one is refused before any of its
// memory is taken.
inline constexpr long long kPngSideMax = 65535;
inline constexpr long long kPngPixelsMax = 1LL << 29;
bool PngFits(long long width, long long height);

// A PNG of at most 16 colours, 4 bits a pixel, written one row at a time,
// top row first, so the memory it takes does not grow with its height:
// each row (width + 1) / 2 bytes, two pixels a byte, the left one in the
// high nibble. Every call throws std::bad_alloc when memory runs out.
class PngRowWriter {
 public:
  PngRowWriter(int width, int height, const std::vector<Rgb>& palette);
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  void WriteRow(const std::uint8_t* row);
  // After the last row: the whole file.
  std::string Finish();

 private:
  struct State;
  State* state_;
};

}  // namespace dlg
