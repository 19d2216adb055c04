#include "screen/grid_image.h"

#include "screen/display_colours.h"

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

}  // namespace

bool DrawnAsReplacement(const ConsoleFont& font, char32_t character) {
  return !IsBlank(character) && font.GlyphFor(character) < 0;
}

RgbImage GridImage(const ScreenGrid& grid, const CellRect& region, const ConsoleFont& font) {
  const int cellWidth = font.Width();
  const int cellHeight = font.Height();
  RgbImage image;
  image.width = region.Width() * cellWidth;
  image.height = region.Height() * cellHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  const auto stride = static_cast<std::size_t>(image.width);
  for (int row = region.top; row < region.bottom; ++row) {
    for (int column = region.left; column < region.right; ++column) {
      const Cell& cell = grid.At(column, row);
      const Rgb foreground = kDisplayColours[static_cast<std::size_t>(Foreground(cell.attr))];
      const Rgb background = kDisplayColours[static_cast<std::size_t>(Background(cell.attr))];
      const int glyph = IsBlank(cell.glyph) ? -1 : font.GlyphFor(cell.glyph);
      const bool replaced = glyph < 0 && !IsBlank(cell.glyph);
      Rgb* origin = image.pixels.data() +
                    static_cast<std::size_t>((row - region.top) * cellHeight) * stride +
                    static_cast<std::size_t>((column - region.left) * cellWidth);
      for (int y = 0; y < cellHeight; ++y) {
        Rgb* line = origin + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < cellWidth; ++x) {
          const bool set = glyph >= 0   ? font.Pixel(glyph, x, y)
                           : replaced   ? OnReplacementBox(x, y, cellWidth, cellHeight)
                                        : false;
          line[x] = set ? foreground : background;
        }
      }
    }
  }
  return image;
}

}  // namespace dlg
