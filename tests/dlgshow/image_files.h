// Images the dlgshow tests hand to and take from netpbm: plain PPM text
// for ppmtobmp, and the binary PPM that pngtopam writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dlgtest {

struct Colour {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<Colour> pixels;  // top row first
  Colour At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
};

std::string PlainPpm(const Image& image);

// A binary PPM (P6, or P5 for grey, maximum 255); throws std::runtime_error
// on anything else.
Image ReadBinaryPpm(const std::string& bytes);

// The PNG file `path` decoded by pngtopam; fails the test when it cannot.
Image DecodePng(const std::string& path);

}  // namespace dlgtest
