// The SVG picture's box-drawing lines: every box-drawing character of the
// display set, drawn alone in a cell and read back as pixels from its path,
// reaches each edge where its arms are (so it joins its neighbours) and
// has no piece that ends in the middle of the cell without meeting another.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "screen/dos_glyphs.h"
#include "screen/grid_writers.h"

namespace {

constexpr int kWidth = dlg::kSvgCellWidth;
constexpr int kHeight = dlg::kSvgCellHeight;
using Pixels = std::array<std::array<bool, kWidth>, kHeight>;

// The arms of each character by its Unicode name (up, right, down, left;
// 1 single, 2 double), for the display set's codes 179 to 218.
struct Box {
  unsigned char code;
  int up, right, down, left;
};
const Box kBoxes[] = {
    {179, 1, 0, 1, 0}, {180, 1, 0, 1, 1}, {181, 1, 0, 1, 2}, {182, 2, 0, 2, 1}, {183, 0, 0, 2, 1},
    {184, 0, 0, 1, 2}, {185, 2, 0, 2, 2}, {186, 2, 0, 2, 0}, {187, 0, 0, 2, 2}, {188, 2, 0, 0, 2},
    {189, 2, 0, 0, 1}, {190, 1, 0, 0, 2}, {191, 0, 0, 1, 1}, {192, 1, 1, 0, 0}, {193, 1, 1, 0, 1},
    {194, 0, 1, 1, 1}, {195, 1, 1, 1, 0}, {196, 0, 1, 0, 1}, {197, 1, 1, 1, 1}, {198, 1, 2, 1, 0},
    {199, 2, 1, 2, 0}, {200, 2, 2, 0, 0}, {201, 0, 2, 2, 0}, {202, 2, 2, 0, 2}, {203, 0, 2, 2, 2},
    {204, 2, 2, 2, 0}, {205, 0, 2, 0, 2}, {206, 2, 2, 2, 2}, {207, 1, 2, 0, 2}, {208, 2, 1, 0, 1},
    {209, 0, 2, 1, 2}, {210, 0, 1, 2, 1}, {211, 2, 1, 0, 0}, {212, 1, 2, 0, 0}, {213, 0, 2, 1, 0},
    {214, 0, 1, 2, 0}, {215, 2, 1, 2, 1}, {216, 1, 2, 1, 2}, {217, 1, 0, 0, 1}, {218, 0, 1, 1, 0},
};

// The pixels a path's pieces cover: "Mx y.5Hx2" runs along a row, "Mx.5
// yVy2" down a column, each over whole pixels.
Pixels Rasterise(const std::string& svg) {
  Pixels pixels{};
  const std::size_t d = svg.find(" d=\"");
  EXPECT_NE(d, std::string::npos) << svg;
  if (d == std::string::npos) return pixels;
  const std::string path = svg.substr(d + 4, svg.find('"', d + 4) - d - 4);
  for (std::size_t at = 0; (at = path.find('M', at)) != std::string::npos; ++at) {
    double x = 0, y = 0;
    int end = 0;
    char kind = 0;
    if (std::sscanf(path.c_str() + at, "M%lf %lf%c%d", &x, &y, &kind, &end) != 4) {
      ADD_FAILURE() << "unreadable piece in " << path;
      break;
    }
    if (kind == 'H') {
      for (int px = static_cast<int>(x); px < end; ++px)
        pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(px)] = true;
    } else {
      for (int py = static_cast<int>(y); py < end; ++py)
        pixels[static_cast<std::size_t>(py)][static_cast<std::size_t>(x)] = true;
    }
  }
  return pixels;
}

std::set<int> Where(const std::vector<bool>& line) {
  std::set<int> at;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i]) at.insert(static_cast<int>(i));
  }
  return at;
}

// Where an arm meets the edge: a single line in the middle, a double one
// two pixels either side of it.
std::set<int> EdgeMarks(int arm, int middle) {
  if (arm == 1) return {middle};
  if (arm == 2) return {middle - 2, middle + 2};
  return {};
}

// The 4-connected pieces of the drawing, each as the number of edge pixels
// it touches.
std::vector<int> EdgeTouchesPerPiece(const Pixels& pixels) {
  std::vector<int> touches;
  std::array<std::array<bool, kWidth>, kHeight> seen{};
  for (int y0 = 0; y0 < kHeight; ++y0) {
    for (int x0 = 0; x0 < kWidth; ++x0) {
      if (!pixels[y0][x0] || seen[y0][x0]) continue;
      int edge = 0;
      std::vector<std::pair<int, int>> stack = {{x0, y0}};
      seen[y0][x0] = true;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1) ++edge;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
          const int nx = x + step[0], ny = y + step[1];
          if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
          if (!pixels[ny][nx] || seen[ny][nx]) continue;
          seen[ny][nx] = true;
          stack.push_back({nx, ny});
        }
      }
      touches.push_back(edge);
    }
  }
  return touches;
}

TEST(SvgLines, EveryBoxCharacterJoinsAtItsEdgesAndHoldsTogether) {
  for (const Box& box : kBoxes) {
    dlg::ScreenGrid grid(1, 1);
    grid.At(0, 0) = {dlg::DisplayGlyph(box.code), 0x0F};
    const std::string svg = dlg::SvgGrid(grid);
    EXPECT_EQ(svg.find("<text"), std::string::npos)
        << "code " << int(box.code) << " as a font glyph";
    const Pixels pixels = Rasterise(svg);
    std::vector<bool> top(kWidth), bottom(kWidth), left(kHeight), right(kHeight);
    for (int x = 0; x < kWidth; ++x) {
      top[x] = pixels[0][x];
      bottom[x] = pixels[kHeight - 1][x];
    }
    for (int y = 0; y < kHeight; ++y) {
      left[y] = pixels[y][0];
      right[y] = pixels[y][kWidth - 1];
    }
    const int code = box.code;
    EXPECT_EQ(Where(top), EdgeMarks(box.up, 5)) << "up arm of " << code;
    EXPECT_EQ(Where(bottom), EdgeMarks(box.down, 5)) << "down arm of " << code;
    EXPECT_EQ(Where(left), EdgeMarks(box.left, 10)) << "left arm of " << code;
    EXPECT_EQ(Where(right), EdgeMarks(box.right, 10)) << "right arm of " << code;
    // A line that stops short of the one it should meet leaves a piece
    // with a single end at the edge.
    for (const int touches : EdgeTouchesPerPiece(pixels)) {
      EXPECT_GE(touches, 2) << "a loose end in code " << code;
    }
  }
}

TEST(SvgLines, ShadesAndBlocksAreRectanglesOfTheirShare) {
  const std::pair<unsigned char, std::string> cases[] = {
      {176, "width=\"10\" height=\"20\" fill=\"#ffffff\" fill-opacity=\"0.25\""},
      {177, "width=\"10\" height=\"20\" fill=\"#ffffff\" fill-opacity=\"0.5\""},
      {178, "width=\"10\" height=\"20\" fill=\"#ffffff\" fill-opacity=\"0.75\""},
      {219, "width=\"10\" height=\"20\" fill=\"#ffffff\""},
      {220, "y=\"10\" width=\"10\" height=\"10\" fill=\"#ffffff\""},
  };
  for (const auto& [code, rect] : cases) {
    dlg::ScreenGrid grid(1, 1);
    grid.At(0, 0) = {dlg::DisplayGlyph(code), 0x0F};
    const std::string svg = dlg::SvgGrid(grid);
    EXPECT_NE(svg.find(rect), std::string::npos) << int(code) << "\n" << svg;
    EXPECT_EQ(svg.find("<text"), std::string::npos) << int(code);
  }
}

}  // namespace
