// Any bytes as a console font (PSF 1 or 2, gzip-compressed or not): a font
// that is read has glyphs of 1 to 64 pixels each way, every glyph it names
// for a byte of the display set can be read whole, and a screen of every
// byte drawn with it is a PNG of the size its glyphs give.
#include <cstdlib>
#include <span>
#include <string>

#include "screen/console_font.h"
#include "screen/dos_glyphs.h"
#include "screen/grid_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dlg::ConsoleFont font;
  if (!dlg::ReadConsoleFont(std::span<const std::uint8_t>(data, size), font).empty()) return 0;
  if (font.Width() < 1 || font.Width() > 64 || font.Height() < 1 || font.Height() > 64) {
    std::abort();
  }
  // Every pixel of every glyph the display set reaches: a glyph number or a
  // row past the font's bits shows under the sanitizers.
  unsigned long long set = 0;
  for (int code = 0; code < 256; ++code) {
    const int glyph = font.GlyphFor(dlg::DisplayGlyph(static_cast<unsigned char>(code)));
    if (glyph < -1) std::abort();
    if (glyph < 0) continue;
    for (int y = 0; y < font.Height(); ++y) {
      for (int x = 0; x < font.Width(); ++x) set += font.Pixel(glyph, x, y) ? 1 : 0;
    }
  }
  (void)set;
  // The 256 bytes on a 16x16 screen: a PNG of 16 cells each way.
  dlg::ScreenGrid grid(16, 16);
  for (int code = 0; code < 256; ++code) {
    grid.At(code % 16, code / 16) = {dlg::DisplayGlyph(static_cast<unsigned char>(code)), 0x1E};
  }
  const std::string png = dlg::GridPng(grid, grid.Whole(), font, 1);
  if (!png.starts_with("\x89PNG\r\n\x1a\n") || png.size() < 24) std::abort();
  const auto be32 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(png[at])) << 24 |
           static_cast<unsigned>(static_cast<unsigned char>(png[at + 1])) << 16 |
           static_cast<unsigned>(static_cast<unsigned char>(png[at + 2])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(png[at + 3]));
  };
  // The header chunk's width and height.
  if (be32(16) != static_cast<unsigned>(16 * font.Width()) ||
      be32(20) != static_cast<unsigned>(16 * font.Height())) {
    std::abort();
  }
  return 0;
}
