// Any bytes as a bitmap: the checks either accept it or give a two-line
// reason; an accepted bitmap is remapped in place, every byte before
// bfOffBits unchanged and every pixel byte through the colour map, nibble
// by nibble.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bmpconvert/bitmap_header.h"
#include "bmpconvert/colour_remap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::HeaderBlock header{};
  std::memcpy(header.data(), data, std::min(size, header.size()));
  const std::string message = dlg::CheckBitmapHeader(header, "FUZZ.BMP");
  if (!message.empty()) {
    const std::size_t cr = message.find('\r');
    if (message[0] != '\x03' || cr == std::string::npos || message[cr + 1] != '\x03') std::abort();
    return 0;
  }
  const std::uint64_t total = dlg::TotalSize(header);
  if (total > dlg::kLargestBitmapSize) std::abort();
  std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(total));
  if (!bitmap.empty()) std::memcpy(bitmap.data(), data, std::min<std::size_t>(size, bitmap.size()));
  const std::vector<std::uint8_t> original = bitmap;
  dlg::RemapPixels(header, bitmap);

  const dlg::ColourMap map = dlg::BuildColourMap(header);
  if (map[0] != 0 || map[15] != 15) std::abort();
  const std::size_t offset = std::min<std::uint64_t>(dlg::PixelDataOffset(header), bitmap.size());
  for (std::size_t p = 0; p < bitmap.size(); ++p) {
    const std::uint8_t b = original[p];
    const std::uint8_t want =
        p < offset ? b : static_cast<std::uint8_t>(map[b >> 4] << 4 | map[b & 15]);
    if (bitmap[p] != want) std::abort();
  }
  return 0;
}
