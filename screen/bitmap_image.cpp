/*
 * Turns a 16-colour bitmap into RGB pixels, top row first, for the three views. Callers pass the
 * header through CheckShownBitmap first, because DecodeBitmap sizes its image from the width and
 * height without testing them. Decoding remaps a private copy if the view asks for it, picks
 * sixteen colours and looks up each four-bit index.
 */
#include "screen/bitmap_image.h"

#include <array>

#include "bmpconvert/colour_remap.h"

namespace dlg {
namespace {

std::array<Rgb, 16> ColoursOf(const HeaderBlock& header, BitmapView view) {
  if (view != BitmapView::kOwnPalette) return kDisplayColours;
  std::array<Rgb, 16> colours;
  for (int i = 0; i < 16; ++i) {
    const PaletteColour entry = PaletteEntry(header, i);
    colours[static_cast<std::size_t>(i)] = Rgb{entry.red, entry.green, entry.blue};
  }
  return colours;
}

}  // namespace

std::string CheckShownBitmap(const HeaderBlock& header, std::string_view fileName) {
  std::string message = FlattenMessage(CheckBitmapHeader(header, fileName));
  if (!message.empty()) return message;
  if (ImageWidth(header) <= 0 || ImageHeight(header) == 0) {
    return "The bitmap has no pixels to show.";
  }
  return {};
}

RgbImage DecodeBitmap(const HeaderBlock& header, std::span<const std::uint8_t> bitmap,
                      BitmapView view) {
  std::vector<std::uint8_t> remapped;
  // The caller's bytes stay untouched: the copy is remapped, and `bitmap` then points into it, so
  // `remapped` must live until the pixels are read.
  if (view == BitmapView::kConverted) {
    remapped.assign(bitmap.begin(), bitmap.end());
    RemapPixels(header, std::span<std::uint8_t>(remapped));
    bitmap = remapped;
  }
  const std::array<Rgb, 16> colours = ColoursOf(header, view);
  const std::int64_t storedHeight = ImageHeight(header);
  const bool topFirst = storedHeight < 0;

  RgbImage image;
  image.width = ImageWidth(header);
  image.height = static_cast<int>(topFirst ? -storedHeight : storedHeight);
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  const std::uint64_t rowSize = RowSize(header);
  const std::uint64_t offset = PixelDataOffset(header);
  for (int y = 0; y < image.height; ++y) {
    // With three rows stored bottom first, y = 0 reads stored row 2.
    const std::uint64_t storedRow = topFirst ? y : image.height - 1 - y;
    const std::uint64_t rowStart = offset + storedRow * rowSize;
    for (int x = 0; x < image.width; ++x) {
      const std::uint64_t at = rowStart + static_cast<std::uint64_t>(x) / 2;
      // Bytes past the end count as zero, so a short file shows index 0 there.
      const std::uint8_t byte = at < bitmap.size() ? bitmap[at] : 0;
      // The high half is the left pixel: 0x3A gives index 3, then 10.
      const int index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
      image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                   static_cast<std::size_t>(x)] = colours[static_cast<std::size_t>(index)];
    }
  }
  return image;
}

}  // namespace dlg
