// The pictures dlgshow writes, checked by outside consumers: the SVG by
// xmllint and rsvg-convert, the PNGs by netpbm's pngtopam, for bitmaps that
// netpbm's ppmtobmp made in both header layouts and both row orders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/dlgshow/image_files.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::Colour;
using dlgtest::Image;

const std::string kExamplesDir = std::string(TEST_DATA_DIR) + "/../../examples/";

// The display's 16 colours, as the display arrangement numbers them.
const Colour kDisplay[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                             {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                             {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                             {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};

const Colour kLightGrey = kDisplay[7];
const Colour kGreen = kDisplay[2];
const Colour kBlack = kDisplay[0];

// The colour at the pixel (dx, dy) of screen cell (column, row); cells are
// 10 by 20 pixels.
Colour CellPixel(const Image& image, int column, int row, int dx, int dy) {
  return image.At(column * 10 + dx, row * 20 + dy);
}

TEST(SvgPicture, IsWellFormedAndRendersTheCellColours) {
  DLGTEST_REQUIRE_TOOL(XMLLINT_PROGRAM, "libxml2-utils");
  DLGTEST_REQUIRE_TOOL(RSVG_CONVERT_PROGRAM, "librsvg2-bin");
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  dlgtest::TempDir dir;
  const dlgtest::ProgramResult shown = dlgtest::RunProgram(
      DLGSHOW_PROGRAM, {kExamplesDir + "allkinds.scp", "-o", "all.svg"}, dir.Path());
  ASSERT_EQ(shown.exitCode, 0) << shown.err;

  const dlgtest::ProgramResult lint =
      dlgtest::RunProgram(XMLLINT_PROGRAM, {"--noout", "all.svg"}, dir.Path());
  EXPECT_EQ(lint.exitCode, 0) << lint.err;
  EXPECT_EQ(lint.err, "");

  const dlgtest::ProgramResult rendered = dlgtest::RunProgram(
      RSVG_CONVERT_PROGRAM, {"-f", "png", "-o", "all.png", "all.svg"}, dir.Path());
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
  const Image image = dlgtest::DecodePng((dir / "all.png").string());
  ASSERT_EQ(image.width, 800);
  ASSERT_EQ(image.height, 500);

  // The dialog of examples/allkinds.scp covers columns 5 to 64, rows 2 to 20.
  EXPECT_EQ(CellPixel(image, 2, 2, 5, 10), kBlack) << "screen outside the dialog";
  EXPECT_EQ(CellPixel(image, 40, 6, 5, 10), kLightGrey) << "dialog interior";
  // The OK button: columns 29 to 38, rows 18 and 19; its face is green and
  // its shadow beside it a lower half block, black on the interior.
  EXPECT_EQ(CellPixel(image, 30, 18, 5, 10), kGreen) << "button face";
  EXPECT_EQ(CellPixel(image, 38, 18, 5, 3), kLightGrey) << "above the shadow";
  EXPECT_EQ(CellPixel(image, 38, 18, 5, 16), kBlack) << "the shadow";
  // A frame cell of the top edge: grey behind, a white double line in it.
  EXPECT_EQ(CellPixel(image, 12, 2, 1, 1), kLightGrey) << "behind the frame";
  bool white = false;
  for (int dy = 0; dy < 20; ++dy) {
    const Colour c = CellPixel(image, 12, 2, 5, dy);
    white = white || (c.red >= 240 && c.green >= 240 && c.blue >= 240);
  }
  EXPECT_TRUE(white) << "the frame's line is drawn in white";
}

struct PaletteColour {
  Colour colour;
  int displayIndex;  // the display colour the converter gives it, worked out by hand
};

// Standard colours shuffled; entry 7 is bright, so 7 and 8 keep their places.
const std::vector<PaletteColour> kShuffledStandard = {
    {{0, 0, 0}, 0},       {{255, 255, 0}, 14}, {{0, 0, 128}, 1},    {{128, 0, 0}, 4},
    {{0, 255, 255}, 11},  {{0, 128, 0}, 2},    {{255, 0, 255}, 13}, {{192, 192, 192}, 7},
    {{128, 128, 128}, 8}, {{128, 0, 128}, 5},  {{0, 0, 255}, 9},    {{0, 128, 128}, 3},
    {{255, 0, 0}, 12},    {{128, 128, 0}, 6},  {{0, 255, 0}, 10},   {{255, 255, 255}, 15},
};

// Shades off the standard ones; entry 7 is the darker grey, so 7 and 8 trade.
const std::vector<PaletteColour> kOddShades = {
    {{0, 0, 0}, 0},       {{129, 0, 0}, 12},   {{1, 0, 0}, 4},      {{0, 1, 1}, 3},
    {{0, 0, 200}, 9},     {{60, 0, 30}, 5},    {{0, 129, 0}, 10},   {{128, 128, 128}, 8},
    {{192, 192, 192}, 7}, {{40, 40, 0}, 6},    {{0, 250, 3}, 11},   {{128, 0, 129}, 13},
    {{0, 0, 128}, 1},     {{255, 255, 1}, 15}, {{200, 100, 0}, 14}, {{250, 250, 250}, 15},
};

constexpr int kWidth = 7;  // odd: each row ends in half a byte of padding
constexpr int kHeight = 5;

// The palette position of pixel (x, y), y from the top.
int PositionAt(int x, int y) { return (x + kWidth * y) % 16; }

struct LayoutCase {
  const char* name;
  const char* layoutOption;
  const std::vector<PaletteColour>* palette;
  bool topFirst;  // rows turned round, height negated (40-byte layout only)
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class BitmapPictures : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // pic.bmp, made by ppmtobmp (bottom row first), turned top row first when
  // the case asks.
  void MakeBitmap() {
    const LayoutCase& c = GetParam();
    Image palette{16, 1, {}};
    for (const PaletteColour& entry : *c.palette) palette.pixels.push_back(entry.colour);
    Image image{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        image.pixels.push_back((*c.palette)[static_cast<std::size_t>(PositionAt(x, y))].colour);
      }
    }
    dlgtest::WriteFileBytes(dir_ / "palette.ppm", dlgtest::PlainPpm(palette));
    dlgtest::WriteFileBytes(dir_ / "image.ppm", dlgtest::PlainPpm(image));
    const dlgtest::ProgramResult made = dlgtest::RunProgram(
        PPMTOBMP_PROGRAM, {"-bpp=4", c.layoutOption, "-mapfile=palette.ppm", "image.ppm"},
        dir_.Path());
    ASSERT_EQ(made.exitCode, 0) << made.err;
    bitmap_ = made.out;
    if (c.topFirst) TurnTopFirst();
    dlgtest::WriteFileBytes(dir_ / "pic.bmp", bitmap_);
  }

  void TurnTopFirst() {
    const std::size_t offBits = static_cast<unsigned char>(bitmap_[10]) |
                                static_cast<std::size_t>(static_cast<unsigned char>(bitmap_[11]))
                                    << 8;
    constexpr std::size_t kRowSize = 4;  // 7 pixels in 4 bytes
    ASSERT_EQ(bitmap_.size(), offBits + kRowSize * kHeight);
    std::string turned = bitmap_.substr(0, offBits);
    for (int row = kHeight - 1; row >= 0; --row) {
      turned += bitmap_.substr(offBits + kRowSize * static_cast<std::size_t>(row), kRowSize);
    }
    const auto height = static_cast<std::uint32_t>(-kHeight);
    for (std::size_t i = 0; i < 4; ++i) turned[22 + i] = static_cast<char>(height >> (8 * i));
    bitmap_ = turned;
  }

  Image Shown(const std::vector<std::string>& args) {
    const dlgtest::ProgramResult run = dlgtest::RunProgram(DLGSHOW_PROGRAM, args, dir_.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return dlgtest::DecodePng((dir_ / args.back()).string());
  }

  // Every pixel holds its palette colour (own), or the display colour the
  // conversion gives that palette entry.
  void ExpectPixels(const Image& image, bool converted, const std::string& what) {
    ASSERT_EQ(image.width, kWidth) << what;
    ASSERT_EQ(image.height, kHeight) << what;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const PaletteColour& entry =
            (*GetParam().palette)[static_cast<std::size_t>(PositionAt(x, y))];
        const Colour expected = converted ? kDisplay[entry.displayIndex] : entry.colour;
        EXPECT_EQ(image.At(x, y), expected) << what << ": pixel " << x << "," << y;
      }
    }
  }

  dlgtest::TempDir dir_;
  std::string bitmap_;
};

TEST_P(BitmapPictures, ShowOwnColoursConvertedColoursAndTheKvxAlike) {
  DLGTEST_REQUIRE_TOOL(PPMTOBMP_PROGRAM, "netpbm");
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  MakeBitmap();
  if (HasFatalFailure()) return;

  ExpectPixels(Shown({"pic.bmp", "-o", "own.png"}), false, "own palette");
  ExpectPixels(Shown({"pic.bmp", "--converted", "-o", "converted.png"}), true, "--converted");

  const dlgtest::ProgramResult converted =
      dlgtest::RunProgram(PALSHIFT_PROGRAM, {"pic"}, dir_.Path());
  ASSERT_EQ(converted.exitCode, 0) << converted.out;
  ExpectPixels(Shown({"pic.KVX", "-o", "kvx.png"}), true, "the .KVX");
}

INSTANTIATE_TEST_SUITE_P(
    HeaderLayouts, BitmapPictures,
    ::testing::Values(LayoutCase{"InfoHeader", "-windows", &kShuffledStandard, false},
                      LayoutCase{"InfoHeaderTopRowFirst", "-windows", &kOddShades, true},
                      LayoutCase{"CoreHeader", "-os2", &kOddShades, false}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(ExampleBitmaps, ShowSixteenBars) {
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  // examples/make_bars.sh: 64 by 16, four columns per palette entry, in
  // this order.
  const Colour bars[16] = {{0, 0, 0},       {255, 255, 0}, {0, 0, 128},   {128, 0, 0},
                           {0, 255, 255},   {0, 128, 0},   {255, 0, 255}, {192, 192, 192},
                           {128, 128, 128}, {128, 0, 128}, {0, 0, 255},   {0, 128, 128},
                           {255, 0, 0},     {128, 128, 0}, {0, 255, 0},   {255, 255, 255}};
  for (const char* name : {"bars40.bmp", "bars12.bmp"}) {
    dlgtest::TempDir dir;
    const dlgtest::ProgramResult run =
        dlgtest::RunProgram(DLGSHOW_PROGRAM, {kExamplesDir + name, "-o", "bars.png"}, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Image image = dlgtest::DecodePng((dir / "bars.png").string());
    ASSERT_EQ(image.width, 64) << name;
    ASSERT_EQ(image.height, 16) << name;
    for (int y = 0; y < 16; y += 5) {
      for (int x = 0; x < 64; ++x)
        EXPECT_EQ(image.At(x, y), bars[x / 4]) << name << " " << x << "," << y;
    }
  }
}

}  // namespace
