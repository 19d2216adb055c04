// A 16-colour bitmap as the colours it shows: each pixel index looked up in
// the bitmap's own palette, or in the standard display colours for a
// converted file, or remapped first and then looked up, for a view of what
// a conversion will give.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bmpconvert/bitmap_header.h"
#include "screen/display_colours.h"

namespace dlg {

enum class BitmapView {
  kOwnPalette,  // a .BMP as its palette shows it
  kDisplay,     // a .KVX: the indices are display colours already
  kConverted,   // a .BMP remapped the way the converter will
};

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row, top row first
  const Rgb& At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Empty when the bitmap can be shown; otherwise the converter's refusal in
// one line, or the reason a bitmap that passes those checks still has
// nothing to show (no rows, no columns).
std::string CheckShownBitmap(const HeaderBlock& header, std::string_view fileName);

// The colours of a checked bitmap. `bitmap` holds the file from its first
// byte, TotalSize bytes (zeros where the file was shorter); a height below
// zero means rows stored top row first, any other the bottom row first.
RgbImage DecodeBitmap(const HeaderBlock& header, std::span<const std::uint8_t> bitmap,
                      BitmapView view);

}  // namespace dlg
