#include "screen/grid_writers.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/display_colours.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

// The writers append numbers and colours to the one text they build: a
// picture has thousands of them, and a string made for each would cost more
// than the drawing.
void AppendNumber(std::string& out, int value) {
  char text[12];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

// "#rrggbb" of each display colour, made once.
constexpr std::array<std::array<char, 7>, 16> kHexColours = [] {
  constexpr char kDigits[] = "0123456789abcdef";
  std::array<std::array<char, 7>, 16> hex{};
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const Rgb rgb = kDisplayColours[i];
    const std::uint8_t parts[] = {rgb.red, rgb.green, rgb.blue};
    hex[i][0] = '#';
    for (std::size_t part = 0; part < 3; ++part) {
      hex[i][1 + 2 * part] = kDigits[parts[part] >> 4];
      hex[i][2 + 2 * part] = kDigits[parts[part] & 0x0F];
    }
  }
  return hex;
}();

std::string_view Hex(int colour) {
  const auto& hex = kHexColours[static_cast<std::size_t>(colour & 0x0F)];
  return {hex.data(), hex.size()};
}

// `<rect x="X" y="Y" width="W" height="H" fill="#rrggbb"`, left open for
// what the caller adds.
void AppendRectStart(std::string& out, int x, int y, int width, int height, int colour) {
  out += "<rect x=\"";
  AppendNumber(out, x);
  out += "\" y=\"";
  AppendNumber(out, y);
  out += "\" width=\"";
  AppendNumber(out, width);
  out += "\" height=\"";
  AppendNumber(out, height);
  out += "\" fill=\"";
  out += Hex(colour);
  out += '"';
}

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

void AppendXmlGlyph(std::string& out, char32_t glyph) {
  if (const char* entity = XmlEntity(glyph)) {
    out += entity;
  } else {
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
    default: return false;
  }
  AppendRectStart(out, column * kSvgCellWidth + x, row * kSvgCellHeight + y, w, h, colour);
  out += "/>\n";
  return true;
}

// The arms of a box-drawing character: up, right, down, left, each 0 for
// none, 1 for a single line and 2 for a double one.
struct Arms {
  int up, right, down, left;
};

bool BoxArms(char32_t glyph, Arms& arms) {
  struct Entry {
    char32_t glyph;
    Arms arms;
  };
  // Every box-drawing character of the display set (codes 179 to 218).
  static constexpr Entry kBoxes[] = {
      {U'\u2502', {1, 0, 1, 0}}, {U'\u2524', {1, 0, 1, 1}}, {U'\u2561', {1, 0, 1, 2}},
      {U'\u2562', {2, 0, 2, 1}}, {U'\u2556', {0, 0, 2, 1}}, {U'\u2555', {0, 0, 1, 2}},
      {U'\u2563', {2, 0, 2, 2}}, {U'\u2551', {2, 0, 2, 0}}, {U'\u2557', {0, 0, 2, 2}},
      {U'\u255D', {2, 0, 0, 2}}, {U'\u255C', {2, 0, 0, 1}}, {U'\u255B', {1, 0, 0, 2}},
      {U'\u2510', {0, 0, 1, 1}}, {U'\u2514', {1, 1, 0, 0}}, {U'\u2534', {1, 1, 0, 1}},
      {U'\u252C', {0, 1, 1, 1}}, {U'\u251C', {1, 1, 1, 0}}, {U'\u2500', {0, 1, 0, 1}},
      {U'\u253C', {1, 1, 1, 1}}, {U'\u255E', {1, 2, 1, 0}}, {U'\u255F', {2, 1, 2, 0}},
      {U'\u255A', {2, 2, 0, 0}}, {U'\u2554', {0, 2, 2, 0}}, {U'\u2569', {2, 2, 0, 2}},
      {U'\u2566', {0, 2, 2, 2}}, {U'\u2560', {2, 2, 2, 0}}, {U'\u2550', {0, 2, 0, 2}},
      {U'\u256C', {2, 2, 2, 2}}, {U'\u2567', {1, 2, 0, 2}}, {U'\u2568', {2, 1, 0, 1}},
      {U'\u2564', {0, 2, 1, 2}}, {U'\u2565', {0, 1, 2, 1}}, {U'\u2559', {2, 1, 0, 0}},
      {U'\u2558', {1, 2, 0, 0}}, {U'\u2552', {0, 2, 1, 0}}, {U'\u2553', {0, 1, 2, 0}},
      {U'\u256B', {2, 1, 2, 1}}, {U'\u256A', {1, 2, 1, 2}}, {U'\u2518', {1, 0, 0, 1}},
      {U'\u250C', {0, 1, 1, 0}},
  };
  // Most glyphs are no box-drawing character at all.
  if (glyph < U'\u2500' || glyph > U'\u256C') return false;
  for (const Entry& entry : kBoxes) {
    if (entry.glyph == glyph) {
      arms = entry.arms;
      return true;
    }
  }
  return false;
}

// Where the lines run, in the cell's pixels: a single line through the
// middle column or row, a double one two pixels either side of it.
constexpr int kMidX = 5, kLeftX = 3, kRightX = 7;
constexpr int kMidY = 10, kTopY = 8, kBottomY = 12;

// One straight piece, covering pixels `from` to `to` (both included) of
// row or column `at`.
struct Piece {
  bool horizontal;
  int at, from, to;
};

// At most two pieces for each of the four arms.
struct Pieces {
  std::array<Piece, 8> items;
  std::size_t count = 0;
  void push_back(const Piece& piece) { items[count++] = piece; }
  const Piece* begin() const { return items.data(); }
  const Piece* end() const { return items.data() + count; }
};

// The pieces of a box-drawing character. Each arm runs from its edge to
// where it meets the lines across it, so that the cell's lines join each
// other and, at the edges, the same lines of the next cell.
Pieces BoxPieces(const Arms& arms) {
  constexpr int kRight = kSvgCellWidth - 1;
  constexpr int kBottom = kSvgCellHeight - 1;
  const bool upDouble = arms.up == 2, downDouble = arms.down == 2;
  const bool leftDouble = arms.left == 2, rightDouble = arms.right == 2;
  const bool anyVerticalDouble = upDouble || downDouble;
  const bool anyHorizontalDouble = leftDouble || rightDouble;
  Pieces pieces;
  // Across: a single arm stops at a double line it meets from one side only
  // where nothing continues it, crosses a pair otherwise, and reaches the
  // far line of a double arm that only goes one way (to touch both).
  auto acrossSingle = [&](bool towardsRight) {
    int stop = kMidX;
    if (upDouble && downDouble) {
      if ((towardsRight ? arms.left : arms.right) == 0) stop = towardsRight ? kRightX : kLeftX;
    } else if (anyVerticalDouble) {
      stop = towardsRight ? kLeftX : kRightX;
    }
    return stop;
  };
  if (arms.right == 1) pieces.push_back({true, kMidY, acrossSingle(true), kRight});
  if (arms.left == 1) pieces.push_back({true, kMidY, 0, acrossSingle(false)});
  if (rightDouble) {
    const int top = !anyVerticalDouble ? kMidX : upDouble ? kRightX : kLeftX;
    const int bottom = !anyVerticalDouble ? kMidX : downDouble ? kRightX : kLeftX;
    pieces.push_back({true, kTopY, top, kRight});
    pieces.push_back({true, kBottomY, bottom, kRight});
  }
  if (leftDouble) {
    const int top = !anyVerticalDouble ? kMidX : upDouble ? kLeftX : kRightX;
    const int bottom = !anyVerticalDouble ? kMidX : downDouble ? kLeftX : kRightX;
    pieces.push_back({true, kTopY, 0, top});
    pieces.push_back({true, kBottomY, 0, bottom});
  }
  // Up and down: the same rules with rows for columns.
  auto alongSingle = [&](bool downwards) {
    int stop = kMidY;
    if (leftDouble && rightDouble) {
      if ((downwards ? arms.up : arms.down) == 0) stop = downwards ? kBottomY : kTopY;
    } else if (anyHorizontalDouble) {
      stop = downwards ? kTopY : kBottomY;
    }
    return stop;
  };
  if (arms.down == 1) pieces.push_back({false, kMidX, alongSingle(true), kBottom});
  if (arms.up == 1) pieces.push_back({false, kMidX, 0, alongSingle(false)});
  if (downDouble) {
    const int left = !anyHorizontalDouble ? kMidY : leftDouble ? kBottomY : kTopY;
    const int right = !anyHorizontalDouble ? kMidY : rightDouble ? kBottomY : kTopY;
    pieces.push_back({false, kLeftX, left, kBottom});
    pieces.push_back({false, kRightX, right, kBottom});
  }
  if (upDouble) {
    const int left = !anyHorizontalDouble ? kMidY : leftDouble ? kTopY : kBottomY;
    const int right = !anyHorizontalDouble ? kMidY : rightDouble ? kTopY : kBottomY;
    pieces.push_back({false, kLeftX, 0, left});
    pieces.push_back({false, kRightX, 0, right});
  }
  return pieces;
}

// Box-drawing characters are drawn as strokes one pixel wide along the
// middle of their pixels, so they join from cell to cell whatever the font.
bool AppendBoxLines(std::string& out, char32_t glyph, int column, int row, int colour) {
  Arms arms{};
  if (!BoxArms(glyph, arms)) return false;
  const int left = column * kSvgCellWidth;
  const int top = row * kSvgCellHeight;
  out += "<path fill=\"none\" stroke=\"";
  out += Hex(colour);
  out += "\" d=\"";
  // "M<x> <y>.5H<x>" along a row, "M<x>.5 <y>V<y>" down a column.
  for (const Piece& piece : BoxPieces(arms)) {
    out += 'M';
    if (piece.horizontal) {
      AppendNumber(out, left + piece.from);
      out += ' ';
      AppendNumber(out, top + piece.at);
      out += ".5H";
      AppendNumber(out, left + piece.to + 1);
    } else {
      AppendNumber(out, left + piece.at);
      out += ".5 ";
      AppendNumber(out, top + piece.from);
      out += 'V';
      AppendNumber(out, top + piece.to + 1);
    }
  }
  out += "\"/>\n";
  return true;
}

// The shades: the foreground over a quarter, half or three quarters of the
// cell, as a rectangle of that opacity, which a viewer blends evenly.
bool AppendShade(std::string& out, char32_t glyph, int column, int row, int colour) {
  const char* opacity = nullptr;
  switch (glyph) {
    case U'\u2591': opacity = "0.25"; break;
    case U'\u2592': opacity = "0.5"; break;
    case U'\u2593': opacity = "0.75"; break;
    default: return false;
  }
  AppendRectStart(out, column * kSvgCellWidth, row * kSvgCellHeight, kSvgCellWidth,
                  kSvgCellHeight, colour);
  out += " fill-opacity=\"";
  out += opacity;
  out += "\"/>\n";
  return true;
}

// UTF-8 text as it stands, with the characters XML reserves escaped.
std::string XmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (const char* entity = XmlEntity(static_cast<unsigned char>(c))) {
      out += entity;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

const char* XmlEntity(char32_t c) {
  switch (c) {
    case U'&': return "&amp;";
    case U'<': return "&lt;";
    case U'>': return "&gt;";
    default: return nullptr;
  }
}

std::string HexColour(int colour) { return std::string(Hex(colour)); }

int AnsiForeground(int colour) {
  // Display order is blue, green, red by bit value; ANSI's is red, green, blue.
  constexpr std::array<int, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOrder[static_cast<std::size_t>(colour & 7)] + ((colour & 8) != 0 ? 90 : 30);
}

std::string PlainGrid(const ScreenGrid& grid, const CellRect& region) {
  std::string out;
  for (int row = region.top; row < region.bottom; ++row) {
    const int end = DrawnEnd(grid, region, row, true);
    for (int column = region.left; column < end; ++column)
      AppendUtf8(out, grid.At(column, row).glyph);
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
        out += "\x1b[";
        AppendNumber(out, AnsiForeground(Foreground(cell.attr)));
        out += ';';
        AppendNumber(out, AnsiForeground(Background(cell.attr)) + 10);
        out += 'm';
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
std::string SvgGrid(const ScreenGrid& grid, const CellRect& region,
                    const std::vector<SvgControl>& controls) {
  const int x = region.left * kSvgCellWidth;
  const int y = region.top * kSvgCellHeight;
  const int width = region.Width() * kSvgCellWidth;
  const int height = region.Height() * kSvgCellHeight;
  const std::string size =
      "width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
  // Room for most dialogs' pictures, so the text is seldom moved as it grows.
  std::string out;
  out.reserve(std::size_t{1} << 14);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"" + std::to_string(x) +
         " " + std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height) +
         "\">\n";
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
        AppendRectStart(out, column * kSvgCellWidth, row * kSvgCellHeight,
                        (end - column) * kSvgCellWidth, kSvgCellHeight, colour);
        out += "/>\n";
      }
      column = end;
    }
  }
  out += "</g>\n";

  // Glyphs: each centred in its cell, so every column lines up whatever the
  // font's own advance.
  out +=
      "<g font-family=\"DejaVu Sans Mono, monospace\" font-size=\"16.6\" "
      "text-anchor=\"middle\">\n";
  for (int row = region.top; row < region.bottom; ++row) {
    for (int column = region.left; column < region.right; ++column) {
      const Cell& cell = grid.At(column, row);
      if (cell.glyph == U' ' || cell.glyph == U'\u00A0') continue;
      if (AppendBlock(out, cell.glyph, column, row, Foreground(cell.attr))) continue;
      if (AppendBoxLines(out, cell.glyph, column, row, Foreground(cell.attr))) continue;
      if (AppendShade(out, cell.glyph, column, row, Foreground(cell.attr))) continue;
      out += "<text x=\"";
      AppendNumber(out, column * kSvgCellWidth + kSvgCellWidth / 2);
      out += "\" y=\"";
      AppendNumber(out, row * kSvgCellHeight + 15);
      out += "\" fill=\"";
      out += Hex(Foreground(cell.attr));
      out += "\">";
      AppendXmlGlyph(out, cell.glyph);
      out += "</text>\n";
    }
  }
  out += "</g>\n";

  // Each control: an invisible area over its cells with its description,
  // which a browser shows on hover.
  for (const SvgControl& control : controls) {
    const CellRect cells = control.cells.Intersect(region);
    if (cells.Empty()) continue;
    out += "<g id=\"control-" + std::to_string(control.number) + "\"><title>" +
           XmlText(control.description) + "</title><rect x=\"" +
           std::to_string(cells.left * kSvgCellWidth) + "\" y=\"" +
           std::to_string(cells.top * kSvgCellHeight) + "\" width=\"" +
           std::to_string(cells.Width() * kSvgCellWidth) + "\" height=\"" +
           std::to_string(cells.Height() * kSvgCellHeight) +
           "\" fill=\"#000\" fill-opacity=\"0\"/></g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace dlg
