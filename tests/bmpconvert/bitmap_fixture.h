// Small 16-colour bitmaps built field by field, for the converter's tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bmpconvert/bitmap_header.h"

namespace palshift_test {

struct Rgb {
  std::uint8_t red, green, blue;
};
using Palette = std::array<Rgb, 16>;

// The example palette of docs/kvx-format.md, "The colour classification",
// as (red, green, blue): not in display order, entry 7 not bright.
inline constexpr Palette kWorkedExamplePalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {128, 128, 128},
    {192, 192, 192},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

inline void Put16(dlg::HeaderBlock& block, std::size_t offset, std::uint16_t value) {
  block[offset] = static_cast<std::uint8_t>(value);
  block[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void Put32(dlg::HeaderBlock& block, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    block[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Palette entries in the layout selected by the size field at offset 14:
// blue, green, red (and a reserved byte in the 40-byte layout).
inline void SetPalette(dlg::HeaderBlock& block, const Palette& palette) {
  const bool core = block[14] == 12 && block[15] == 0 && block[16] == 0 && block[17] == 0;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = core ? 26 + 3 * i : 54 + 4 * i;
    block[at] = palette[i].blue;
    block[at + 1] = palette[i].green;
    block[at + 2] = palette[i].red;
  }
}

// A convertible bitmap header in the 40-byte layout (biSize 40 unless given):
// "BM", 4 bits per pixel, no compression, kWorkedExamplePalette.
inline dlg::HeaderBlock InfoHeader(std::int32_t width, std::int32_t height,
                                   std::uint32_t offBits = 118, std::uint32_t biSize = 40) {
  dlg::HeaderBlock block{};
  block[0] = 'B';
  block[1] = 'M';
  Put32(block, 10, offBits);
  Put32(block, 14, biSize);
  Put32(block, 18, static_cast<std::uint32_t>(width));
  Put32(block, 22, static_cast<std::uint32_t>(height));
  Put16(block, 26, 1);
  Put16(block, 28, 4);
  SetPalette(block, kWorkedExamplePalette);
  return block;
}

// The same in the 12-byte core layout; its palette ends at offset 74.
inline dlg::HeaderBlock CoreHeader(std::uint16_t width, std::uint16_t height,
                                   std::uint32_t offBits = 74) {
  dlg::HeaderBlock block{};
  block[0] = 'B';
  block[1] = 'M';
  Put32(block, 10, offBits);
  Put32(block, 14, 12);
  Put16(block, 18, width);
  Put16(block, 20, height);
  Put16(block, 22, 1);
  Put16(block, 24, 4);
  SetPalette(block, kWorkedExamplePalette);
  return block;
}

// The first `headerBytes` bytes of `block` followed by `pixels`, as file bytes.
inline std::string BitmapFile(const dlg::HeaderBlock& block, std::size_t headerBytes,
                              const std::vector<std::uint8_t>& pixels) {
  std::string bytes(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(headerBytes));
  bytes.append(pixels.begin(), pixels.end());
  return bytes;
}

}  // namespace palshift_test
