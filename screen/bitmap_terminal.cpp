#include "screen/bitmap_terminal.h"

#include <string_view>

namespace dlg {
namespace {

std::string ColourParameters(const Rgb& rgb) {
  return std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" +
         std::to_string(rgb.blue);
}

int Brightness(const Rgb& rgb) { return (299 * rgb.red + 587 * rgb.green + 114 * rgb.blue) / 1000; }

}  // namespace

std::string HalfBlockImage(const RgbImage& image, bool colour) {
  // From dark to bright: on a dark terminal a bright pixel is a dense one.
  constexpr std::string_view kDensity = " .:-=+*#%@";
  std::string out;
  for (int y = 0; y < image.height; y += 2) {
    const bool lowerRow = y + 1 < image.height;
    std::string shown;
    for (int x = 0; x < image.width; ++x) {
      const Rgb& upper = image.At(x, y);
      if (colour) {
        // Colours are given again only where they change.
        const std::string wanted =
            "\x1b[38;2;" + ColourParameters(upper) + ";" +
            (lowerRow ? "48;2;" + ColourParameters(image.At(x, y + 1)) : std::string("49")) + "m";
        if (wanted != shown) out += wanted;
        shown = wanted;
        out += "\u2580";
      } else {
        const int level = lowerRow ? (Brightness(upper) + Brightness(image.At(x, y + 1))) / 2
                                   : Brightness(upper);
        out += kDensity[static_cast<std::size_t>(level * (kDensity.size() - 1) / 255)];
      }
    }
    if (colour) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace dlg
