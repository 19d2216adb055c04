#include "bmpconvert/colour_remap.h"

#include <cstddef>
#include <cstdint>

namespace dlg {
namespace {

constexpr std::uint8_t kBlueBit = 1;
constexpr std::uint8_t kGreenBit = 2;
constexpr std::uint8_t kRedBit = 4;
constexpr std::uint8_t kBrightBit = 8;
constexpr std::uint8_t kBrightAbove = 128;

constexpr int kLighterGrey = 7;
constexpr int kDarkerGrey = 8;

bool IsBright(const PaletteColour& colour) {
  return colour.blue > kBrightAbove || colour.green > kBrightAbove || colour.red > kBrightAbove;
}

std::uint8_t DisplayIndex(const PaletteColour& colour) {
  std::uint8_t index = 0;
  if (colour.blue > 0) index |= kBlueBit;
  if (colour.green > 0) index |= kGreenBit;
  if (colour.red > 0) index |= kRedBit;
  if (IsBright(colour)) index |= kBrightBit;
  return index;
}

// Both nibbles of every byte value at once: one look-up per pixel byte.
std::array<std::uint8_t, 256> PixelByteTable(const ColourMap& map) {
  std::array<std::uint8_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(
        map[static_cast<std::size_t>(byte >> 4)] << 4 | map[static_cast<std::size_t>(byte & 15)]);
  }
  return table;
}

}  // namespace

ColourMap BuildColourMap(const HeaderBlock& header) {
  ColourMap map{};
  for (int i = 0; i < 16; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (i == 0 || i == 15) {
      map[at] = static_cast<std::uint8_t>(i);
    } else if (i == kLighterGrey) {
      // Only the brightness of entry 7 decides which grey is which.
      const bool lighterFirst = IsBright(PaletteEntry(header, i));
      map[kLighterGrey] = lighterFirst ? kLighterGrey : kDarkerGrey;
      map[kDarkerGrey] = lighterFirst ? kDarkerGrey : kLighterGrey;
    } else if (i != kDarkerGrey) {
      map[at] = DisplayIndex(PaletteEntry(header, i));
    }
  }
  return map;
}

void RemapPixels(const HeaderBlock& header, std::span<std::uint8_t> bitmap) {
  const std::uint32_t start = PixelDataOffset(header);
  if (start >= bitmap.size()) return;
  // One look-up per byte: a bitmap has at most 65,535 bytes, which this
  // loop rewrites in microseconds.
  const std::array<std::uint8_t, 256> table = PixelByteTable(BuildColourMap(header));
  for (std::uint8_t& byte : bitmap.subspan(start)) byte = table[byte];
}

}  // namespace dlg
