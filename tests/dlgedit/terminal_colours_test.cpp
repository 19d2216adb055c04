#include "dlgedit/terminal_colours.h"

#include <gtest/gtest.h>

namespace dlg {
namespace {

TEST(ColourDepth, NoColorWinsAndTheTerminalSaysTheRest) {
  EXPECT_EQ(ChooseColourDepth("1", "truecolor", 0x1000000), ColourDepth::kMonochrome);
  EXPECT_EQ(ChooseColourDepth("", nullptr, 256), ColourDepth::k256);  // empty: not set
  EXPECT_EQ(ChooseColourDepth(nullptr, nullptr, 0), ColourDepth::kMonochrome);
  EXPECT_EQ(ChooseColourDepth(nullptr, nullptr, 8), ColourDepth::k16);
  EXPECT_EQ(ChooseColourDepth(nullptr, nullptr, 16), ColourDepth::k16);
  EXPECT_EQ(ChooseColourDepth(nullptr, nullptr, 256), ColourDepth::k256);
  EXPECT_EQ(ChooseColourDepth(nullptr, "truecolor", 256), ColourDepth::kDirect);
  EXPECT_EQ(ChooseColourDepth(nullptr, "24bit", 256), ColourDepth::kDirect);
  EXPECT_EQ(ChooseColourDepth(nullptr, "truecolor", 16), ColourDepth::k16);
  EXPECT_EQ(ChooseColourDepth(nullptr, nullptr, 0x1000000), ColourDepth::kDirect);
}

TEST(ColourDepth, DisplayColoursOnSmallerPalettes) {
  // Red and blue swap places between the display's bits and a terminal's.
  const struct {
    int index;
    int basic;
    int nearest;
    std::uint32_t rgb;
  } cases[] = {
      {0, 0, 16, 0x000000},   // black: the cube's first entry
      {1, 4, 18, 0x000080},   // dark blue: 128 is nearest 135
      {4, 1, 88, 0x800000},   // dark red
      {6, 3, 100, 0x808000},  // brown
      {7, 7, 250, 0xC0C0C0},  // light grey: grey ramp 188 beats the cube's 175
      {8, 8, 244, 0x808080},  // dark grey: exactly ramp step 12
      {9, 12, 21, 0x0000FF}, {14, 11, 226, 0xFFFF00}, {15, 15, 231, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Basic16(c.index), c.basic) << c.index;
    EXPECT_EQ(Nearest256(c.index), c.nearest) << c.index;
    EXPECT_EQ(DisplayRgb(c.index), c.rgb) << c.index;
  }
}

}  // namespace
}  // namespace dlg
