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

// Sets pixel `x` of a row of 4-bit pixels, two a byte, the left one high.
void SetPixel(std::uint8_t* row, int x, std::uint8_t colour) {
  std::uint8_t& pair = row[static_cast<std::size_t>(x) / 2];
  pair = x % 2 == 0 ? static_cast<std::uint8_t>((pair & 0x0F) | colour << 4)
                    : static_cast<std::uint8_t>((pair & 0xF0) | colour);
}

// Row `y` of `outline` over the picture of `region`, `width` pixels wide,
// whose cells are `cellWidth` by `cellHeight` pixels; what lies outside the
// region is left out.
void DrawOutlineRow(std::uint8_t* row, int width, int y, const CellRect& region, int cellWidth,
                    int cellHeight, int thickness, const CellOutline& outline) {
  const CellRect cells = outline.cells.Intersect(region);
  if (cells.Empty()) return;
  const int left = (outline.cells.left - region.left) * cellWidth;
  const int top = (outline.cells.top - region.top) * cellHeight;
  const int right = (outline.cells.right - region.left) * cellWidth;
  const int bottom = (outline.cells.bottom - region.top) * cellHeight;
  if (y < top || y >= bottom) return;
  const int dash = std::max(1, cellWidth / 2);
  const auto colour = static_cast<std::uint8_t>(outline.colour & 0x0F);
  const bool rowEdge = y < top + thickness || y >= bottom - thickness;
  for (int x = std::max(left, 0); x < std::min(right, width); ++x) {
    const bool columnEdge = x < left + thickness || x >= right - thickness;
    if (!rowEdge && !columnEdge) {
      x = std::max(x, right - thickness - 1);
      continue;
    }
    // Dashes run along each edge: by column on the top and bottom, by
    // row on the sides.
    const int along = rowEdge ? x - left : y - top;
    if (outline.dashed && (along / dash) % 2 != 0) continue;
    SetPixel(row, x, colour);
  }
}

}  // namespace

std::string GridPng(const ScreenGrid& grid, const CellRect& region, const ConsoleFont& font,
                    int scale, const std::vector<CellOutline>& outlines) {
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
  std::vector<std::uint8_t> marked(outlines.empty() ? 0 : rowBytes);
  int pictureRow = 0;
  // Each row once the outlines are drawn over it, in order.
  auto put = [&] {
    if (outlines.empty()) {
      png.WriteRow(row.data());
    } else {
      marked = row;
      for (const CellOutline& outline : outlines) {
        DrawOutlineRow(marked.data(), static_cast<int>(width), pictureRow, region,
                       cellWidth * scale, cellHeight * scale, 2 * scale, outline);
      }
      png.WriteRow(marked.data());
    }
    ++pictureRow;
  };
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
        put();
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
      if (colours.size() % 2 != 0)
        packed[rowBytes - 1] = static_cast<std::uint8_t>(colours.back() << 4);
      for (int copy = 0; copy < scale; ++copy) put();
    }
  }
  return png.Finish();
}

}  // namespace dlg
