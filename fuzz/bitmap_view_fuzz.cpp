// Any bytes as a bitmap to show: a bitmap that passes the checks is decoded
// in all three views to an image of its width and height, and written as a
// PNG and as half blocks, one line per two rows.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "screen/bitmap_image.h"
#include "screen/bitmap_terminal.h"
#include "screen/png_encoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::HeaderBlock header{};
  std::memcpy(header.data(), data, std::min(size, header.size()));
  if (!dlg::CheckShownBitmap(header, "FUZZ.BMP").empty()) return 0;
  std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(dlg::TotalSize(header)));
  if (!bitmap.empty()) std::memcpy(bitmap.data(), data, std::min(size, bitmap.size()));
  for (const dlg::BitmapView view :
       {dlg::BitmapView::kOwnPalette, dlg::BitmapView::kDisplay, dlg::BitmapView::kConverted}) {
    const dlg::RgbImage image = dlg::DecodeBitmap(header, bitmap, view);
    if (image.width != dlg::ImageWidth(header) || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
      std::abort();
    }
    if (view == dlg::BitmapView::kConverted) {
      if (!dlg::EncodePng(image).starts_with("\x89PNG\r\n\x1a\n")) std::abort();
      const std::string plain = dlg::HalfBlockImage(image, dlg::TerminalColours::kNone);
      if (std::count(plain.begin(), plain.end(), '\n') != (image.height + 1) / 2) std::abort();
    }
  }
  return 0;
}
