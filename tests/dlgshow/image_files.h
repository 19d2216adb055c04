// Images the dlgshow tests hand to and take from netpbm: plain PPM text
// for ppmtobmp, and the binary PPM that pngtopam writes; and bitmap files
// made byte by byte.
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

// A bitmap file with the 40-byte header for `width` by `height` pixels of
// `bitsPerPixel`, one plane, its 16 palette entries and its pixels zero for
// the test to set: the palette from byte 54, the pixels from byte 118, the
// bottom row first, in rows of whole 4-byte words at 4 bits a pixel
// (whatever `bitsPerPixel` says, as a bitmap of another depth is there to
// be refused).
std::string BitmapFile(int width, int height, int bitsPerPixel = 4);

}  // namespace dlgtest
