#include "screen/grid_image.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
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
  const long long width = static_cast<long long>(region.Width()) * cellWidth * scale;
  const long long height = static_cast<long long>(region.Height()) * cellHeight * scale;
  if (!PngFits(width, height)) throw std::length_error("the picture is larger than a PNG may be");
  const std::vector<Rgb> palette(kDisplayColours.begin(), kDisplayColours.end());
  PngRowWriter png(static_cast<int>(width), static_cast<int>(height), palette);
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 1) / 2;
  // Each cell's glyph and colours once per cell row, then each pixel row of
  // that cell row as display colours, widened to the scale and written as
  // many times: one row of the picture in memory at a time.
  struct CellLook {
    int glyph;
    bool replaced;
    std::uint8_t foreground;
    std::uint8_t background;
  };
  std::vector<CellLook> looks(static_cast<std::size_t>(region.Width()));
  std::vector<std::uint8_t> colours(static_cast<std::size_t>(width));
  std::vector<std::uint8_t> row(rowBytes);
  for (int cellRow = region.top; cellRow < region.bottom; ++cellRow) {
    for (int column = region.left; column < region.right; ++column) {
      const Cell& cell = grid.At(column, cellRow);
      const int glyph = IsBlank(cell.glyph) ? -1 : font.GlyphFor(cell.glyph);
      looks[static_cast<std::size_t>(column - region.left)] = {
          glyph, glyph < 0 && !IsBlank(cell.glyph),
          static_cast<std::uint8_t>(Foreground(cell.attr)),
          static_cast<std::uint8_t>(Background(cell.attr))};
    }
    for (int y = 0; y < cellHeight; ++y) {
      std::uint8_t* packed = row.data();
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
        png.WriteRow(row.data());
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
      for (int copy = 0; copy < scale; ++copy) png.WriteRow(row.data());
    }
  }
  return png.Finish();
}

}  // namespace dlg
