// Bitmaps that netpbm's ppmtobmp wrote, in both header layouts, from small
// images whose colours are known: each converted pixel must hold the display
// index of its colour, and everything before the pixels must pass unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"
#include "tests/support/shared_texts.h"

namespace {

namespace fs = std::filesystem;

struct KnownColour {
  int red, green, blue;
  int displayIndex;  // worked out by hand for the palette position it is given
};

struct LayoutCase {
  const char* what;
  const char* layoutOption;
  std::uint32_t headerSize;
  std::size_t paletteOffset;
  std::size_t paletteEntryBytes;
  std::vector<KnownColour> palette;  // in the palette order handed to ppmtobmp
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

// Standard colours in a shuffled order. Entry 7 is bright, so 7 and 8 keep
// their places and hold the lighter and darker grey.
const std::vector<KnownColour> kShuffledStandardColours = {
    {0, 0, 0, 0},       {255, 255, 0, 14}, {0, 0, 128, 1},    {128, 0, 0, 4},
    {0, 255, 255, 11},  {0, 128, 0, 2},    {255, 0, 255, 13}, {192, 192, 192, 7},
    {128, 128, 128, 8}, {128, 0, 128, 5},  {0, 0, 255, 9},    {0, 128, 128, 3},
    {255, 0, 0, 12},    {128, 128, 0, 6},  {0, 255, 0, 10},   {255, 255, 255, 15},
};

// Shades off the standard ones, on both sides of 0 and of 128. Entry 7 is the
// darker grey, not bright, so 7 and 8 change places.
const std::vector<KnownColour> kOddShades = {
    {0, 0, 0, 0},       {129, 0, 0, 12},   {1, 0, 0, 4},      {0, 1, 1, 3},
    {0, 0, 200, 9},     {60, 0, 30, 5},    {0, 129, 0, 10},   {128, 128, 128, 8},
    {192, 192, 192, 7}, {40, 40, 0, 6},    {0, 250, 3, 11},   {128, 0, 129, 13},
    {0, 0, 128, 1},     {255, 255, 1, 15}, {200, 100, 0, 14}, {250, 250, 250, 15},
};

constexpr int kWidth = 7;  // odd: each row ends in a padding nibble
constexpr int kHeight = 5;

// The palette position of the colour of pixel (x, y), y counted from the top.
int ColourAt(int x, int y) { return (x + kWidth * y) % 16; }

std::string PlainPpm(int width, int height, const std::vector<KnownColour>& pixels) {
  std::string text = "P3\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  for (const KnownColour& c : pixels) {
    text +=
        std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue) + "\n";
  }
  return text;
}

std::uint32_t Field32(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(offset + i)))
             << (8 * i);
  }
  return value;
}

int Nibble(const std::string& bytes, std::size_t rowStart, int x) {
  const auto byte =
      static_cast<unsigned char>(bytes.at(rowStart + static_cast<std::size_t>(x) / 2));
  return x % 2 == 0 ? byte >> 4 : byte & 15;
}

class NetpbmBitmap : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(NetpbmBitmap, ConvertedPixelsHoldTheDisplayIndexOfTheirColour) {
  const std::string ppmtobmp = PPMTOBMP_PROGRAM;
  DLGTEST_REQUIRE_TOOL(ppmtobmp, "netpbm");
  const LayoutCase& c = GetParam();
  dlgtest::TempDir dir;

  std::vector<KnownColour> image;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      image.push_back(c.palette[static_cast<std::size_t>(ColourAt(x, y))]);
  }
  dlgtest::WriteFileBytes(dir / "palette.ppm", PlainPpm(16, 1, c.palette));
  dlgtest::WriteFileBytes(dir / "image.ppm", PlainPpm(kWidth, kHeight, image));
  const dlgtest::ProgramResult made = dlgtest::RunProgram(
      ppmtobmp, {"-bpp=4", c.layoutOption, "-mapfile=palette.ppm", "image.ppm"}, dir.Path());
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const std::string bitmap = made.out;
  dlgtest::WriteFileBytes(dir / "pic.bmp", bitmap);

  // What the test relies on: the layout asked for, bottom row first, and the
  // palette in the order given.
  ASSERT_GE(bitmap.size(), 30u);
  ASSERT_EQ(Field32(bitmap, 14), c.headerSize);
  const std::uint32_t offBits = Field32(bitmap, 10);
  for (std::size_t i = 0; i < 16; ++i) {
    const std::size_t at = c.paletteOffset + c.paletteEntryBytes * i;
    ASSERT_EQ(static_cast<unsigned char>(bitmap.at(at)), c.palette[i].blue) << "entry " << i;
    ASSERT_EQ(static_cast<unsigned char>(bitmap.at(at + 1)), c.palette[i].green) << "entry " << i;
    ASSERT_EQ(static_cast<unsigned char>(bitmap.at(at + 2)), c.palette[i].red) << "entry " << i;
  }
  constexpr std::size_t kRowSize = 4;  // 7 pixels in 4 bytes, already a multiple of 4
  ASSERT_EQ(bitmap.size(), offBits + kRowSize * kHeight);

  const dlgtest::ProgramResult run = dlgtest::RunProgram(PALSHIFT_PROGRAM, {"pic"}, dir.Path());
  EXPECT_EQ(run.out, dlgtest::kConverterBanner + "  Reading  PIC.BMP\r\n  Writing  PIC.KVX\r\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string converted = dlgtest::ReadFileBytes(dir / "pic.KVX");

  ASSERT_EQ(converted.size(), bitmap.size());
  EXPECT_EQ(converted.substr(0, offBits), bitmap.substr(0, offBits));
  for (int y = 0; y < kHeight; ++y) {
    const std::size_t rowStart = offBits + kRowSize * static_cast<std::size_t>(kHeight - 1 - y);
    for (int x = 0; x < kWidth; ++x) {
      const KnownColour& colour = c.palette[static_cast<std::size_t>(ColourAt(x, y))];
      ASSERT_EQ(Nibble(bitmap, rowStart, x), ColourAt(x, y)) << "source pixel " << x << "," << y;
      EXPECT_EQ(Nibble(converted, rowStart, x), colour.displayIndex)
          << c.what << ": pixel " << x << "," << y << " of colour (" << colour.red << ","
          << colour.green << "," << colour.blue << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    HeaderLayouts, NetpbmBitmap,
    ::testing::Values(LayoutCase{"40-byte header", "-windows", 40, 54, 4, kShuffledStandardColours},
                      LayoutCase{"12-byte header", "-os2", 12, 26, 3, kOddShades}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
      return info.param.headerSize == 12 ? std::string("CoreHeader") : std::string("InfoHeader");
    });

}  // namespace
