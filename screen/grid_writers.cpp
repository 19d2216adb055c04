#include "screen/grid_writers.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "screen/display_colours.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

// What a writer puts together in place and appends a buffer at a time: a
// picture has thousands of elements of a few short pieces each, and growing
// the text piece by piece costs more than the drawing. Appends what it
// holds when dropped.
class Pen {
 public:
  explicit Pen(std::string& out) : out_(out) {}
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;
  ~Pen() { Flush(); }

  Pen& operator<<(std::string_view text) {
    if (text.size() > Room()) {
      Flush();
      if (text.size() > Room()) {
        out_ += text;
        return *this;
      }
    }
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
    return *this;
  }
  Pen& operator<<(char c) {
    if (Room() < 1) Flush();
    *end_++ = c;
    return *this;
  }
  Pen& operator<<(int value) {
    if (Room() < kLongestNumber) Flush();
    end_ = std::to_chars(end_, buffer_.data() + buffer_.size(), value).ptr;
    return *this;
  }
  // A glyph in UTF-8, or as the entity XML takes for it.
  void XmlGlyph(char32_t glyph) {
    if (const char* entity = XmlEntity(glyph)) {
      *this << std::string_view(entity);
    } else {
      Glyph(glyph);
    }
  }
  void Glyph(char32_t glyph) {
    if (Room() < kLongestUtf8) Flush();
    end_ = PutUtf8(glyph, end_);
  }

  void Flush() {
    out_.append(buffer_.data(), end_);
    end_ = buffer_.data();
  }

 private:
  static constexpr std::size_t kLongestNumber = 11;  // "-2147483648"
  static constexpr std::size_t kLongestUtf8 = kUtf8Longest;
  std::size_t Room() const {
    return static_cast<std::size_t>(buffer_.data() + buffer_.size() - end_);
  }

  std::string& out_;
  std::array<char, 1024> buffer_;
  char* end_ = buffer_.data();
};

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
void RectStart(Pen& pen, int x, int y, int width, int height, int colour) {
  pen << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\"" << height
      << "\" fill=\"" << Hex(colour) << '"';
}

// The cells of `row` from region.left on: a row's cells lie side by side,
// so a writer walks them without working out each cell's place.
const Cell* RowOf(const ScreenGrid& grid, const CellRect& region, int row) {
  return &grid.At(region.left, row);
}

// The last column of `row` within `region` that differs from the empty
// screen, plus one; region.left when there is none.
int DrawnEnd(const ScreenGrid& grid, const CellRect& region, int row, bool glyphsOnly) {
  int end = region.right;
  const Cell* cells = RowOf(grid, region, row);
  while (end > region.left) {
    const Cell& cell = cells[end - 1 - region.left];
    const bool empty = glyphsOnly ? cell.glyph == U' ' : cell == Cell{};
    if (!empty) break;
    --end;
  }
  return end;
}

// Block elements are drawn as rectangles: a font leaves gaps between cells,
// and the shadows and history arrows are made of them.
bool AppendBlock(Pen& pen, char32_t glyph, int column, int row, int colour) {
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
  RectStart(pen, column * kSvgCellWidth + x, row * kSvgCellHeight + y, w, h, colour);
  pen << "/>\n";
  return true;
}

// The arms of a box-drawing character: up, right, down, left, each 0 for
// none, 1 for a single line and 2 for a double one.
struct Arms {
  int up, right, down, left;
};

struct BoxEntry {
  char32_t glyph;
  Arms arms;
};
// Every box-drawing character of the display set (codes 179 to 218).
constexpr BoxEntry kBoxes[] = {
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
  std::array<Piece, 8> items{};
  std::size_t count = 0;
  constexpr void push_back(const Piece& piece) { items[count++] = piece; }
  const Piece* begin() const { return items.data(); }
  const Piece* end() const { return items.data() + count; }
};

// The pieces of a box-drawing character. Each arm runs from its edge to
// where it meets the lines across it, so that the cell's lines join each
// other and, at the edges, the same lines of the next cell.
constexpr Pieces BoxPieces(const Arms& arms) {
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

// Each box-drawing character's pieces by glyph, from the first one on (none
// for the codes between that are no such character), worked out once: most
// cells of a dialog are frames or text.
constexpr char32_t kFirstBox = U'\u2500';
constexpr char32_t kLastBox = U'\u256C';
constexpr auto kBoxPieces = [] {
  std::array<Pieces, kLastBox - kFirstBox + 1> pieces{};
  for (const BoxEntry& entry : kBoxes) pieces[entry.glyph - kFirstBox] = BoxPieces(entry.arms);
  return pieces;
}();

// Box-drawing characters are drawn as strokes one pixel wide along the
// middle of their pixels, so they join from cell to cell whatever the font.
bool AppendBoxLines(Pen& pen, char32_t glyph, int column, int row, int colour) {
  if (glyph < kFirstBox || glyph > kLastBox) return false;
  const Pieces& pieces = kBoxPieces[glyph - kFirstBox];
  if (pieces.count == 0) return false;
  const int left = column * kSvgCellWidth;
  const int top = row * kSvgCellHeight;
  pen << "<path fill=\"none\" stroke=\"" << Hex(colour) << "\" d=\"";
  // "M<x> <y>.5H<x>" along a row, "M<x>.5 <y>V<y>" down a column.
  for (const Piece& piece : pieces) {
    if (piece.horizontal) {
      pen << 'M' << left + piece.from << ' ' << top + piece.at << ".5H" << left + piece.to + 1;
    } else {
      pen << 'M' << left + piece.at << ".5 " << top + piece.from << 'V' << top + piece.to + 1;
    }
  }
  pen << "\"/>\n";
  return true;
}

// The shades: the foreground over a quarter, half or three quarters of the
// cell, as a rectangle of that opacity, which a viewer blends evenly.
bool AppendShade(Pen& pen, char32_t glyph, int column, int row, int colour) {
  const char* opacity = nullptr;
  switch (glyph) {
    case U'\u2591': opacity = "0.25"; break;
    case U'\u2592': opacity = "0.5"; break;
    case U'\u2593': opacity = "0.75"; break;
    default: return false;
  }
  RectStart(pen, column * kSvgCellWidth, row * kSvgCellHeight, kSvgCellWidth, kSvgCellHeight,
            colour);
  pen << " fill-opacity=\"" << std::string_view(opacity) << "\"/>\n";
  return true;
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
  {
    Pen pen(out);
    for (int row = region.top; row < region.bottom; ++row) {
      const int end = DrawnEnd(grid, region, row, true);
      const Cell* cells = RowOf(grid, region, row);
      for (int column = region.left; column < end; ++column) {
        pen.Glyph(cells[column - region.left].glyph);
      }
      pen << '\n';
    }
  }
  return out;
}

std::string AnsiGrid(const ScreenGrid& grid, const CellRect& region) {
  std::string out;
  {
    Pen pen(out);
    for (int row = region.top; row < region.bottom; ++row) {
      const int end = DrawnEnd(grid, region, row, false);
      const Cell* cells = RowOf(grid, region, row);
      int shown = -1;
      for (int column = region.left; column < end; ++column) {
        const Cell& cell = cells[column - region.left];
        if (cell.attr != shown) {
          pen << "\x1b[" << AnsiForeground(Foreground(cell.attr)) << ';'
              << AnsiForeground(Background(cell.attr)) + 10 << 'm';
          shown = cell.attr;
        }
        pen.Glyph(cell.glyph);
      }
      if (shown >= 0) pen << "\x1b[0m";
      pen << '\n';
    }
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
  // Room for most dialogs' pictures, so the text is seldom moved as it grows.
  std::string out;
  out.reserve(std::size_t{1} << 14);
  Pen pen(out);
  pen << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  pen << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"" << x << ' ' << y << ' ' << width << ' ' << height << "\">\n";
  RectStart(pen, x, y, width, height, Background(kScreenAttr));
  pen << "/>\n";

  // Backgrounds: one rectangle per run of equal colour in a row.
  pen << "<g shape-rendering=\"crispEdges\">\n";
  for (int row = region.top; row < region.bottom; ++row) {
    const Cell* cells = RowOf(grid, region, row);
    int column = region.left;
    while (column < region.right) {
      const int colour = Background(cells[column - region.left].attr);
      int end = column + 1;
      while (end < region.right && Background(cells[end - region.left].attr) == colour) ++end;
      if (colour != Background(kScreenAttr)) {
        RectStart(pen, column * kSvgCellWidth, row * kSvgCellHeight, (end - column) * kSvgCellWidth,
                  kSvgCellHeight, colour);
        pen << "/>\n";
      }
      column = end;
    }
  }
  pen << "</g>\n";

  // Glyphs: each centred in its cell, so every column lines up whatever the
  // font's own advance.
  pen << "<g font-family=\"DejaVu Sans Mono, monospace\" font-size=\"16.6\" "
         "text-anchor=\"middle\">\n";
  for (int row = region.top; row < region.bottom; ++row) {
    const Cell* cells = RowOf(grid, region, row);
    for (int column = region.left; column < region.right; ++column) {
      const Cell& cell = cells[column - region.left];
      if (cell.glyph == U' ' || cell.glyph == U'\u00A0') continue;
      if (AppendBlock(pen, cell.glyph, column, row, Foreground(cell.attr))) continue;
      if (AppendBoxLines(pen, cell.glyph, column, row, Foreground(cell.attr))) continue;
      if (AppendShade(pen, cell.glyph, column, row, Foreground(cell.attr))) continue;
      pen << "<text x=\"" << column * kSvgCellWidth + kSvgCellWidth / 2 << "\" y=\""
          << row * kSvgCellHeight + 15 << "\" fill=\"" << Hex(Foreground(cell.attr)) << "\">";
      pen.XmlGlyph(cell.glyph);
      pen << "</text>\n";
    }
  }
  pen << "</g>\n";

  // Each control: an invisible area over its cells with its description
  // (UTF-8, each byte XML reserves escaped), which a browser shows on hover.
  for (const SvgControl& control : controls) {
    const CellRect cells = control.cells.Intersect(region);
    if (cells.Empty()) continue;
    pen << "<g id=\"control-" << std::to_string(control.number) << "\"><title>";
    for (const char c : control.description) {
      if (const char* entity = XmlEntity(static_cast<unsigned char>(c))) {
        pen << std::string_view(entity);
      } else {
        pen << c;
      }
    }
    pen << "</title><rect x=\"" << cells.left * kSvgCellWidth << "\" y=\""
        << cells.top * kSvgCellHeight << "\" width=\"" << cells.Width() * kSvgCellWidth
        << "\" height=\"" << cells.Height() * kSvgCellHeight
        << "\" fill=\"#000\" fill-opacity=\"0\"/></g>\n";
  }
  pen << "</svg>\n";
  pen.Flush();  // before `out` is handed back, not when the pen is dropped
  return out;
}

}  // namespace dlg
