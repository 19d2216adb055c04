#include "screen/grid_image.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "screen/display_colours.h"
#include "screen/image_scale.h"
#include "screen/png_encoder.h"

namespace dlg {
namespace {

bool IsBlank(char32_t character) { return character == U' ' || character == U'\u00A0'; }

// The replacement box: the cell's outline one pixel in from the sides and
// an eighth of the height in from top and bottom.
bool OnReplacementBox(int x, int y, int width, int height) {
  const int top = height / 8;
  const int bottom = height - 1 - height / 8;
  const int left = width > 2 ? 1 : 0;
  const int right = width > 2 ? width - 2 : width - 1;
  if (y < top || y > bottom || x < left || x > right) return false;
  return y == top || y == bottom || x == left || x == right;
}

// Whether pixel (x, y) of a cell showing `glyph` (-1 for none; `replaced`
// when the font lacks the cell's character) is in the foreground.
bool CellPixel(const ConsoleFont& font, int glyph, bool replaced, int x, int y) {
  if (glyph >= 0) return font.Pixel(glyph, x, y);
  return replaced && OnReplacementBox(x, y, font.Width(), font.Height());
}

}  // namespace

std::string GridPng(const ScreenGrid& grid, const CellRect& region, const ConsoleFont& font,
                    int scale) {
  scale = std::clamp(scale, 1, kScaleMax);
  const int cellWidth = font.Width();
  const int cellHeight = font.Height();
  PaletteImage image;
  image.width = region.Width() * cellWidth * scale;
  image.height = region.Height() * cellHeight * scale;
  image.palette.assign(kDisplayColours.begin(), kDisplayColours.end());
  const std::size_t rowBytes = (static_cast<std::size_t>(image.width) + 1) / 2;
  image.rows.assign(rowBytes * static_cast<std::size_t>(image.height), 0);
  // Each cell's glyph and colours once per cell row, then each pixel row of
  // that cell row as display colours, widened and copied to the scale.
  struct CellLook {
    int glyph;
    bool replaced;
    std::uint8_t foreground;
    std::uint8_t background;
  };
  std::vector<CellLook> looks(static_cast<std::size_t>(region.Width()));
  std::vector<std::uint8_t> colours(static_cast<std::size_t>(image.width));
  for (int row = region.top; row < region.bottom; ++row) {
    for (int column = region.left; column < region.right; ++column) {
      const Cell& cell = grid.At(column, row);
      const int glyph = IsBlank(cell.glyph) ? -1 : font.GlyphFor(cell.glyph);
      looks[static_cast<std::size_t>(column - region.left)] = {
          glyph, glyph < 0 && !IsBlank(cell.glyph),
          static_cast<std::uint8_t>(Foreground(cell.attr)),
          static_cast<std::uint8_t>(Background(cell.attr))};
    }
    for (int y = 0; y < cellHeight; ++y) {
      const std::size_t first =
          static_cast<std::size_t>(((row - region.top) * cellHeight + y) * scale) * rowBytes;
      std::uint8_t* packed = image.rows.data() + first;
      if (cellWidth == 8 && scale == 1) {
        // The common case, a byte of glyph bits a cell row: four bytes of
        // two pixels each, by the pairs of bits.
        for (const CellLook& look : looks) {
          const std::uint8_t pairs[4] = {
              static_cast<std::uint8_t>(look.background << 4 | look.background),
              static_cast<std::uint8_t>(look.background << 4 | look.foreground),
              static_cast<std::uint8_t>(look.foreground << 4 | look.background),
              static_cast<std::uint8_t>(look.foreground << 4 | look.foreground)};
          std::uint8_t bits = 0;
          if (look.glyph >= 0) {
            bits = *font.Row(look.glyph, y);
          } else if (look.replaced) {
            for (int x = 0; x < 8; ++x) {
              bits |= OnReplacementBox(x, y, 8, cellHeight) ? 0x80 >> x : 0;
            }
          }
          for (int pair = 0; pair < 4; ++pair) *packed++ = pairs[bits >> (6 - 2 * pair) & 3];
        }
        continue;
      }
      std::size_t at = 0;
      for (const CellLook& look : looks) {
        for (int x = 0; x < cellWidth; ++x) {
          const std::uint8_t colour =
              CellPixel(font, look.glyph, look.replaced, x, y) ? look.foreground : look.background;
          for (int copy = 0; copy < scale; ++copy) colours[at++] = colour;
        }
      }
      for (std::size_t x = 0; x + 1 < colours.size(); x += 2) {
        packed[x / 2] = static_cast<std::uint8_t>(colours[x] << 4 | colours[x + 1]);
      }
      if (colours.size() % 2 != 0) packed[rowBytes - 1] = static_cast<std::uint8_t>(colours.back() << 4);
      for (int copy = 1; copy < scale; ++copy) {
        std::copy_n(packed, rowBytes, packed + static_cast<std::size_t>(copy) * rowBytes);
      }
    }
  }
  return EncodePng(image);
}

}  // namespace dlg
