/*
 * Draws an RgbImage as terminal text, two pixel rows to a line. HalfBlockImage walks the pixel
 * pairs and asks Sgr for the colour codes, which in turn reduces each colour to what the terminal
 * offers through Nearest256 or NearestDisplayColour. Both searches compare squared distances in
 * RGB. Without colour, only the brightness of each pair counts.
 */
#include "screen/bitmap_terminal.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "screen/display_colours.h"
#include "screen/grid_writers.h"

namespace dlg {
namespace {

std::string ColourParameters(const Rgb& rgb) {
  return std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" + std::to_string(rgb.blue);
}

// The weights add up to 1000, so the result stays within 0 to 255, as the density scale needs.
int Brightness(const Rgb& rgb) { return (299 * rgb.red + 587 * rgb.green + 114 * rgb.blue) / 1000; }

// The root is left out, since distances are only compared with one another.
int Distance(const Rgb& a, const Rgb& b) {
  const int r = a.red - b.red;
  const int g = a.green - b.green;
  const int bl = a.blue - b.blue;
  return r * r + g * g + bl * bl;
}

// The levels of each side of the 256-colour cube.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// A tie keeps the lower level: 115 is 20 from both 95 and 135 and gives 95.
int NearestCubeLevel(int value) {
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(kCubeLevels[static_cast<std::size_t>(i)] - value) <
        std::abs(kCubeLevels[static_cast<std::size_t>(best)] - value)) {
      best = i;
    }
  }
  return best;
}

// The SGR parameters for a foreground (`background` false) or background.
std::string Sgr(const Rgb& rgb, TerminalColours colours, bool background) {
  switch (colours) {
    case TerminalColours::kDirect:
      return std::string(background ? "48;2;" : "38;2;") + ColourParameters(rgb);
    case TerminalColours::k256:
      return std::string(background ? "48;5;" : "38;5;") + std::to_string(Nearest256(rgb));
    default:
      // A background code is ten above its foreground code: 31 becomes 41, 91 becomes 101.
      return std::to_string(AnsiForeground(NearestDisplayColour(rgb)) + (background ? 10 : 0));
  }
}

}  // namespace

int Nearest256(const Rgb& rgb) {
  const int r = NearestCubeLevel(rgb.red);
  const int g = NearestCubeLevel(rgb.green);
  const int b = NearestCubeLevel(rgb.blue);
  const Rgb cube{static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(r)]),
                 static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(g)]),
                 static_cast<std::uint8_t>(kCubeLevels[static_cast<std::size_t>(b)])};
  // The grey ramp: 8, 18, ..., 238.
  const int average = (rgb.red + rgb.green + rgb.blue) / 3;
  // An average of 128 gives step 12 and level 128; the clamp holds averages above 238 on the last
  // grey.
  const int step = std::clamp((average - 3) / 10, 0, 23);
  const auto level = static_cast<std::uint8_t>(8 + 10 * step);
  const Rgb grey{level, level, level};
  // On a tie the cube wins, so pure black gives 16; 128,128,128 is nearer its grey and gives 244.
  if (Distance(rgb, grey) < Distance(rgb, cube)) return 232 + step;
  return 16 + 36 * r + 6 * g + b;
}

int NearestDisplayColour(const Rgb& rgb) {
  int best = 0;
  for (int i = 1; i < 16; ++i) {
    if (Distance(rgb, kDisplayColours[static_cast<std::size_t>(i)]) <
        Distance(rgb, kDisplayColours[static_cast<std::size_t>(best)])) {
      best = i;
    }
  }
  return best;
}

std::string HalfBlockImage(const RgbImage& image, TerminalColours colours) {
  // From dark to bright: on a dark terminal a bright pixel is a dense one.
  constexpr std::string_view kDensity = " .:-=+*#%@";
  const bool colour = colours != TerminalColours::kNone;
  std::string out;
  for (int y = 0; y < image.height; y += 2) {
    const bool lowerRow = y + 1 < image.height;
    // Starts empty on each line because the line before ended with a reset, so the first cell must
    // give its colours again.
    std::string shown;
    for (int x = 0; x < image.width; ++x) {
      const Rgb& upper = image.At(x, y);
      if (colour) {
        // Colours are given again only where they change.
        const std::string wanted =
            "\x1b[" + Sgr(upper, colours, false) + ";" +
            (lowerRow ? Sgr(image.At(x, y + 1), colours, true) : std::string("49")) + "m";
        if (wanted != shown) out += wanted;
        shown = wanted;
        out += "\u2580";
      } else {
        const int level =
            lowerRow ? (Brightness(upper) + Brightness(image.At(x, y + 1))) / 2 : Brightness(upper);
        // Ten characters, so the level is scaled to 0 to 9: 255 gives '@', 128 gives '='.
        out += kDensity[static_cast<std::size_t>(level * (kDensity.size() - 1) / 255)];
      }
    }
    if (colour) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace dlg
