/*
 * Maps the display's 16 colours to what a terminal can show. ChooseColourDepth picks the depth;
 * DisplayRgb serves direct colour and also feeds Nearest256, while Basic16 needs only the index.
 */
#include "dlgedit/terminal_colours.h"

#include <array>
#include <climits>
#include <string_view>

#include "screen/display_colours.h"

namespace dlg {
namespace {

constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

int Channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

int Distance(std::uint32_t a, int r, int g, int b) {
  const int dr = Channel(a, 16) - r;
  const int dg = Channel(a, 8) - g;
  const int db = Channel(a, 0) - b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

ColourDepth ChooseColourDepth(const char* noColour, const char* colourTerm, int colours) {
  if (noColour != nullptr && noColour[0] != '\0') return ColourDepth::kMonochrome;
  if (colours < 8) return ColourDepth::kMonochrome;
  const std::string_view term = colourTerm ? colourTerm : "";
  // The COLORTERM value counts only with at least 256 colours; "truecolor" on a terminal that
  // reports 16 gives k16.
  if (colours >= 0x1000000 || ((term == "truecolor" || term == "24bit") && colours >= 256)) {
    return ColourDepth::kDirect;
  }
  if (colours >= 256) return ColourDepth::k256;
  return ColourDepth::k16;
}

int Nearest256(int index) {
  const std::uint32_t rgb = DisplayRgb(index);
  int best = 16;
  int bestDistance = INT_MAX;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        const int d = Distance(rgb, kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]);
        // The strict comparison keeps the earlier entry on a tie, so the cube wins over the grey
        // ramp.
        if (d < bestDistance) {
          bestDistance = d;
          // The cube starts at entry 16: r = 5, g = 0, b = 0 gives 16 + 180 = 196.
          best = 16 + 36 * r + 6 * g + b;
        }
      }
    }
  }
  for (int step = 0; step < 24; ++step) {
    // The ramp runs from level 8 at entry 232 to level 238 at entry 255.
    const int level = 8 + 10 * step;
    const int d = Distance(rgb, level, level, level);
    if (d < bestDistance) {
      bestDistance = d;
      best = 232 + step;
    }
  }
  return best;
}

int Basic16(int index) {
  const int colour = index & 7;
  // Swaps bits 0 and 2 and keeps bit 1. Index 12 has colour 4, which becomes 1, and with the
  // bright bit gives 9.
  const int swapped = (colour & 2) | (colour & 1) << 2 | (colour & 4) >> 2;
  return swapped | (index & 8);
}

std::uint32_t DisplayRgb(int index) {
  // The mask keeps the index inside the table: 16 reads entry 0.
  const Rgb& rgb = kDisplayColours[static_cast<std::size_t>(index & 0x0F)];
  return static_cast<std::uint32_t>(rgb.red) << 16 | static_cast<std::uint32_t>(rgb.green) << 8 |
         rgb.blue;
}

}  // namespace dlg
