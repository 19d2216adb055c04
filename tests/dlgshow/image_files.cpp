/*
 * Converts test pictures between Image values and the bytes of image files. DecodePng has pngtopam
 * unpack a PNG and hands the output to ReadBinaryPpm, which walks the header with ReadField and
 * then copies the samples. PlainPpm goes the other way, to text, and BitmapFile lays out a blank
 * bitmap by byte offsets.
 */
#include "tests/dlgshow/image_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

// The next header field of a PNM: blanks and comments skipped.
std::size_t ReadField(const std::string& bytes, std::size_t& at) {
  // Blanks and comments may alternate, so this runs until a byte that starts neither; a comment's
  // newline is left for the next round to skip as a blank.
  while (at < bytes.size()) {
    if (bytes[at] == '#') {
      while (at < bytes.size() && bytes[at] != '\n') ++at;
    } else if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
      ++at;
    } else {
      break;
    }
  }
  std::size_t value = 0;
  bool any = false;
  while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
    value = value * 10 + static_cast<std::size_t>(bytes[at++] - '0');
    any = true;
  }
  if (!any) throw std::runtime_error("bad PPM header");
  return value;
}

}  // namespace

std::string PlainPpm(const Image& image) {
  std::string text =
      "P3\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
  for (const Colour& c : image.pixels) {
    text +=
        std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) + "\n";
  }
  return text;
}

Image ReadBinaryPpm(const std::string& bytes) {
  // pngtopam writes a grey image (all its colours grey) as a binary PGM.
  const bool grey = bytes.compare(0, 2, "P5") == 0;
  if (!grey && bytes.compare(0, 2, "P6") != 0) throw std::runtime_error("not a binary PPM");
  std::size_t at = 2;
  Image image;
  image.width = static_cast<int>(ReadField(bytes, at));
  image.height = static_cast<int>(ReadField(bytes, at));
  if (ReadField(bytes, at) != 255) throw std::runtime_error("PPM maximum is not 255");
  // ReadField stops just past the last digit, so `at` is still on that blank. Skipping more could
  // eat a sample whose value happens to be a blank's.
  ++at;  // the one blank before the samples
  const std::size_t count =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  const std::size_t samples = grey ? 1 : 3;
  // Keeps the unchecked indexing below inside the bytes; surplus bytes at the end are ignored.
  if (bytes.size() < at + samples * count) throw std::runtime_error("PPM too short");
  for (std::size_t i = 0; i < count && grey; ++i, ++at) {
    const unsigned char level = static_cast<unsigned char>(bytes[at]);
    image.pixels.push_back({level, level, level});
  }
  for (std::size_t i = 0; i < count && !grey; ++i, at += 3) {
    image.pixels.push_back({static_cast<unsigned char>(bytes[at]),
                            static_cast<unsigned char>(bytes[at + 1]),
                            static_cast<unsigned char>(bytes[at + 2])});
  }
  return image;
}

Image DecodePng(const std::string& path) {
  const ProgramResult decoded =
      RunProgram(PNGTOPAM_PROGRAM, {path}, std::filesystem::path(path).parent_path());
  // A failed EXPECT does not return: the output is parsed all the same, and empty output throws.
  EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
  return ReadBinaryPpm(decoded.out);
}

std::string BitmapFile(int width, int height, int bitsPerPixel) {
  // Rounds the bits up to whole 32-bit words: width 9 has 36 bits, (36 + 31) / 32 = 2 words, so 8
  // bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 4 + 31) / 32 * 4;
  // 118 is the 14-byte file header, the 40-byte header and 16 palette entries of 4 bytes.
  std::string bytes(118 + rowBytes * static_cast<std::size_t>(height), '\0');
  auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bytes.size()));
  put32(10, 118);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = static_cast<char>(bitsPerPixel);
  return bytes;
}

}  // namespace dlgtest
