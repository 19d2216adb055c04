#include "screen/grid_writers.h"

#include <array>
#include <cstdio>
#include <vector>

#include "screen/display_colours.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

// The last column of `row` within `region` that differs from the empty
// screen, plus one; region.left when there is none.
int DrawnEnd(const ScreenGrid& grid, const CellRect& region, int row, bool glyphsOnly) {
  int end = region.right;
  while (end > region.left) {
    const Cell& cell = grid.At(end - 1, row);
    const bool empty = glyphsOnly ? cell.glyph == U' ' : cell == Cell{};
    if (!empty) break;
    --end;
  }
  return end;
}

std::string HexColour(int colour) {
  const Rgb rgb = kDisplayColours[static_cast<std::size_t>(colour & 0x0F)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

void AppendXmlGlyph(std::string& out, char32_t glyph) {
  switch (glyph) {
    case U'&':
      out += "&amp;";
      break;
    case U'<':
      out += "&lt;";
      break;
    case U'>':
      out += "&gt;";
      break;
    default:
      AppendUtf8(out, glyph);
  }
}

// Block elements are drawn as rectangles: a font leaves gaps between cells,
// and the shadows and history arrows are made of them.
bool AppendBlock(std::string& out, char32_t glyph, int column, int row, int colour) {
  int x = 0, y = 0, w = kSvgCellWidth, h = kSvgCellHeight;
  switch (glyph) {
    case U'\u2588':  // full
      break;
    case U'\u2580':  // upper half
      h /= 2;
      break;
    case U'\u2584':  // lower half
      y = h / 2;
      h /= 2;
      break;
    case U'\u258C':  // left half
      w /= 2;
      break;
    case U'\u2590':  // right half
      x = w / 2;
      w /= 2;
      break;
    default:
      return false;
  }
  out += "<rect x=\"" + std::to_string(column * kSvgCellWidth + x) + "\" y=\"" +
         std::to_string(row * kSvgCellHeight + y) + "\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"" + HexColour(colour) + "\"/>\n";
  return true;
}

// The frame and divider lines are drawn as strokes through the cell's
// centre (doubled ones 2 pixels either side of it), so they join from cell
// to cell whatever the font. Each piece: from (x1, y1) to (x2, y2), where
// -1 stands for the near edge and 99 for the far one.
bool AppendBoxLines(std::string& out, char32_t glyph, int column, int row, int colour) {
  struct Piece {
    int x1, y1, x2, y2;
  };
  constexpr int L = -1, R = 99;  // the cell's edges, resolved below
  constexpr int a = 3, b = 7;    // the two lines of a double stroke (x)
  constexpr int c = 8, d = 12;   // and (y)
  std::vector<Piece> pieces;
  switch (glyph) {
    case U'\u2500':  // ─
      pieces = {{L, 10, R, 10}};
      break;
    case U'\u2502':  // │
      pieces = {{5, L, 5, R}};
      break;
    case U'\u2550':  // ═
      pieces = {{L, c, R, c}, {L, d, R, d}};
      break;
    case U'\u2551':  // ║
      pieces = {{a, L, a, R}, {b, L, b, R}};
      break;
    case U'\u2554':  // ╔
      pieces = {{a, c, R, c}, {a, c, a, R}, {b, d, R, d}, {b, d, b, R}};
      break;
    case U'\u2557':  // ╗
      pieces = {{L, c, b, c}, {b, c, b, R}, {L, d, a, d}, {a, d, a, R}};
      break;
    case U'\u255A':  // ╚
      pieces = {{a, d, R, d}, {a, L, a, d}, {b, c, R, c}, {b, L, b, c}};
      break;
    case U'\u255D':  // ╝
      pieces = {{L, d, b, d}, {b, L, b, d}, {L, c, a, c}, {a, L, a, c}};
      break;
    default:
      return false;
  }
  const int left = column * kSvgCellWidth;
  const int top = row * kSvgCellHeight;
  // A stroke through a pixel's middle, so a line of width 1 stays sharp.
  auto at = [](int start, int size, int v) {
    char text[16];
    if (v == L || v == R) {
      std::snprintf(text, sizeof text, "%d", v == L ? start : start + size);
    } else {
      std::snprintf(text, sizeof text, "%d.5", start + v);
    }
    return std::string(text);
  };
  out += "<path fill=\"none\" stroke=\"" + HexColour(colour) + "\" d=\"";
  for (const Piece& piece : pieces) {
    out += 'M';
    out += at(left, kSvgCellWidth, piece.x1);
    out += ' ';
    out += at(top, kSvgCellHeight, piece.y1);
    out += 'L';
    out += at(left, kSvgCellWidth, piece.x2);
    out += ' ';
    out += at(top, kSvgCellHeight, piece.y2);
  }
  out += "\"/>\n";
  return true;
}

}  // namespace

int AnsiForeground(int colour) {
  // Display order is blue, green, red by bit value; ANSI's is red, green, blue.
  constexpr std::array<int, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOrder[static_cast<std::size_t>(colour & 7)] + ((colour & 8) != 0 ? 90 : 30);
}

std::string PlainGrid(const ScreenGrid& grid, const CellRect& region) {
  std::string out;
  for (int row = region.top; row < region.bottom; ++row) {
    const int end = DrawnEnd(grid, region, row, true);
    for (int column = region.left; column < end; ++column) AppendUtf8(out, grid.At(column, row).glyph);
    out += '\n';
  }
  return out;
}

std::string AnsiGrid(const ScreenGrid& grid, const CellRect& region) {
  std::string out;
  for (int row = region.top; row < region.bottom; ++row) {
    const int end = DrawnEnd(grid, region, row, false);
    int shown = -1;
    for (int column = region.left; column < end; ++column) {
      const Cell& cell = grid.At(column, row);
      if (cell.attr != shown) {
        out += "\x1b[" + std::to_string(AnsiForeground(Foreground(cell.attr))) + ";" +
               std::to_string(AnsiForeground(Background(cell.attr)) + 10) + "m";
        shown = cell.attr;
      }
      AppendUtf8(out, cell.glyph);
    }
    if (shown >= 0) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

// Cells keep their screen position in the picture's coordinates; the view
// box selects the region.
std::string SvgGrid(const ScreenGrid& grid, const CellRect& region) {
  const int x = region.left * kSvgCellWidth;
  const int y = region.top * kSvgCellHeight;
  const int width = region.Width() * kSvgCellWidth;
  const int height = region.Height() * kSvgCellHeight;
  const std::string size = "width=\"" + std::to_string(width) + "\" height=\"" +
                           std::to_string(height) + "\"";
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"" +
         std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
         std::to_string(height) + "\">\n";
  out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" " + size +
         " fill=\"" + HexColour(Background(kScreenAttr)) + "\"/>\n";

  // Backgrounds: one rectangle per run of equal colour in a row.
  out += "<g shape-rendering=\"crispEdges\">\n";
  for (int row = region.top; row < region.bottom; ++row) {
    int column = region.left;
    while (column < region.right) {
      const int colour = Background(grid.At(column, row).attr);
      int end = column + 1;
      while (end < region.right && Background(grid.At(end, row).attr) == colour) ++end;
      if (colour != Background(kScreenAttr)) {
        out += "<rect x=\"" + std::to_string(column * kSvgCellWidth) + "\" y=\"" +
               std::to_string(row * kSvgCellHeight) + "\" width=\"" +
               std::to_string((end - column) * kSvgCellWidth) + "\" height=\"" +
               std::to_string(kSvgCellHeight) + "\" fill=\"" + HexColour(colour) + "\"/>\n";
      }
      column = end;
    }
  }
  out += "</g>\n";

  // Glyphs: each centred in its cell, so every column lines up whatever the
  // font's own advance.
  out += "<g font-family=\"DejaVu Sans Mono, monospace\" font-size=\"16.6\" "
         "text-anchor=\"middle\">\n";
  for (int row = region.top; row < region.bottom; ++row) {
    for (int column = region.left; column < region.right; ++column) {
      const Cell& cell = grid.At(column, row);
      if (cell.glyph == U' ' || cell.glyph == U'\u00A0') continue;
      if (AppendBlock(out, cell.glyph, column, row, Foreground(cell.attr))) continue;
      if (AppendBoxLines(out, cell.glyph, column, row, Foreground(cell.attr))) continue;
      out += "<text x=\"" + std::to_string(column * kSvgCellWidth + kSvgCellWidth / 2) +
             "\" y=\"" + std::to_string(row * kSvgCellHeight + 15) + "\" fill=\"" +
             HexColour(Foreground(cell.attr)) + "\">";
      AppendXmlGlyph(out, cell.glyph);
      out += "</text>\n";
    }
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace dlg
