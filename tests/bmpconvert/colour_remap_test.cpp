/*
 * Checks how a bitmap's 16 palette colours become display indices and how its pixels are rewritten
 * with them. BuildColourMap reads the palette from a header block and gives a table from file
 * index to display index. RemapPixels takes such a block and the loaded bytes, and replaces both
 * 4-bit pixels of each byte from the block's pixel offset to the end of the span. The fixture
 * headers come with kWorkedExamplePalette, so the table tests and the pixel tests rest on one
 * expected map.
 */
#include "bmpconvert/colour_remap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/bmpconvert/bitmap_fixture.h"

namespace {

using dlg::ColourMap;
using dlg::HeaderBlock;
using palshift_test::CoreHeader;
using palshift_test::InfoHeader;
using palshift_test::kWorkedExamplePalette;
using palshift_test::Palette;
using palshift_test::Rgb;
using palshift_test::SetPalette;

// The display indices of the example palette in docs/kvx-format.md, "The
// colour classification".
constexpr ColourMap kWorkedExampleMap = {0, 4, 2, 6, 1, 5, 3, 8, 7, 12, 10, 14, 9, 13, 11, 15};

struct LayoutCase {
  const char* what;
  HeaderBlock header;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class WorkedExample : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WorkedExample, GivesItsTable) {
  EXPECT_EQ(dlg::BuildColourMap(GetParam().header), kWorkedExampleMap) << GetParam().what;
}

// The 124-byte header would end at 14 + 124 = 138, yet its palette is expected at 54, as after a
// 40-byte one.
INSTANTIATE_TEST_SUITE_P(Layouts, WorkedExample,
                         ::testing::Values(LayoutCase{"4-byte entries at 54", InfoHeader(8, 1)},
                                           LayoutCase{"3-byte entries at 26", CoreHeader(8, 1)},
                                           LayoutCase{"124-byte header, entries still at 54",
                                                      InfoHeader(8, 1, 118, 124)}));

// An index is a sum of 1 for blue, 2 for green, 4 for red and 8 for bright: {0, 255, 255} gives 1
// + 2 + 8 = 11. Entries 7 and 8 are the exception: the 128 grey at 8 would sum to 7, but must give
// 8 because entry 7 holds the 192 grey.
TEST(BuildColourMap, DisplayOrderPaletteGivesIdentity) {
  constexpr Palette kDisplayOrder = {{
      {0, 0, 0},
      {0, 0, 128},
      {0, 128, 0},
      {0, 128, 128},
      {128, 0, 0},
      {128, 0, 128},
      {128, 128, 0},
      {192, 192, 192},
      {128, 128, 128},
      {0, 0, 255},
      {0, 255, 0},
      {0, 255, 255},
      {255, 0, 0},
      {255, 0, 255},
      {255, 255, 0},
      {255, 255, 255},
  }};
  HeaderBlock header = InfoHeader(8, 1);
  SetPalette(header, kDisplayOrder);
  EXPECT_EQ(dlg::BuildColourMap(header),
            (ColourMap{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

struct EntryCase {
  const char* what;
  int index;   // palette entry given `colour`, the others as in kWorkedExamplePalette
  Rgb colour;  // (red, green, blue)
  // Differs from index where one entry's colour decides another's result, as entry 7 does for
  // entry 8.
  int at;      // map entry looked at
  int expected;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, Classifies) {
  const EntryCase& c = GetParam();
  // A fresh copy for each case, so that a single colour departs from the worked example.
  Palette palette = kWorkedExamplePalette;
  palette[static_cast<std::size_t>(c.index)] = c.colour;
  HeaderBlock header = InfoHeader(8, 1);
  SetPalette(header, palette);
  EXPECT_EQ(dlg::BuildColourMap(header)[static_cast<std::size_t>(c.at)], c.expected) << c.what;
}

// A component above 0 sets its bit, and one above 128 adds 8: red 128 gives 4, red 129 gives 4 + 8
// = 12. In these cases entries 7 and 8 share the indices 7 and 8, swapped when entry 7 is the 128
// grey, and entries 0 and 15 keep their own numbers.
INSTANTIATE_TEST_SUITE_P(
    Rules, Entry,
    ::testing::Values(EntryCase{"7 of 128 grey: 7 becomes 8", 7, {128, 128, 128}, 7, 8},
                      EntryCase{"7 of 128 grey: 8 becomes 7", 7, {128, 128, 128}, 8, 7},
                      EntryCase{"7 of 129 red: 7 stays", 7, {129, 0, 0}, 7, 7},
                      EntryCase{"7 of 129 red: 8 stays", 7, {129, 0, 0}, 8, 8},
                      EntryCase{"7 of 192 grey: 7 stays", 7, {192, 192, 192}, 7, 7},
                      EntryCase{"7 of 192 grey: 8 stays", 7, {192, 192, 192}, 8, 8},
                      EntryCase{"colour of 8 plays no part", 8, {0, 0, 0}, 8, 7},
                      EntryCase{"faintest blue", 4, {0, 0, 1}, 4, 1},
                      EntryCase{"128 grey at 3", 3, {128, 128, 128}, 3, 7},
                      EntryCase{"white at 4", 4, {255, 255, 255}, 4, 15},
                      EntryCase{"black at 9", 9, {0, 0, 0}, 9, 0},
                      EntryCase{"128 is not bright", 1, {128, 0, 0}, 1, 4},
                      EntryCase{"129 is bright", 1, {129, 0, 0}, 1, 12},
                      EntryCase{"bright green alone", 2, {0, 200, 0}, 2, 10},
                      EntryCase{"entry 0 whatever its colour", 0, {255, 255, 255}, 0, 0},
                      EntryCase{"entry 15 whatever its colour", 15, {0, 0, 0}, 15, 15}));

// A header holding kWorkedExamplePalette, with pixel bytes after it.
std::vector<std::uint8_t> LoadedBitmap(const HeaderBlock& header,
                                       const std::vector<std::uint8_t>& pixels) {
  // The block is 118 bytes long, so pixels[0] lands at 118, the default pixel offset of these
  // headers.
  std::vector<std::uint8_t> bitmap(header.begin(), header.end());
  bitmap.insert(bitmap.end(), pixels.begin(), pixels.end());
  return bitmap;
}

// Each nibble is looked up separately: in 0x12 the 1 becomes 4 and the 2 stays 2, giving 0x42;
// 0x78 becomes 0x87.
TEST(RemapPixels, RewritesBothPixelsOfEveryByte) {
  const HeaderBlock header = InfoHeader(8, 1);
  std::vector<std::uint8_t> bitmap = LoadedBitmap(header, {0x12, 0x9F, 0x78, 0x00});
  dlg::RemapPixels(header, bitmap);
  EXPECT_EQ(bitmap, LoadedBitmap(header, {0x42, 0xCF, 0x87, 0x00}));
}

TEST(RemapPixels, OffsetInsideThePaletteRemapsItButTheTableStandsFirst) {
  // Offset 84 is the third byte of entry 7, so bytes 82 and 83 keep their 80 while byte 84 turns
  // from 80 into 70. The map comes from this separate block, which rewriting the bitmap does not
  // touch.
  const HeaderBlock header = InfoHeader(8, 1, 84);
  std::vector<std::uint8_t> bitmap = LoadedBitmap(header, {0x12});
  dlg::RemapPixels(header, bitmap);
  // Entry 7 sits at 82 (80 80 80 00), entry 8 at 86 (C0 C0 C0 00): 8 becomes
  // 7 and C (bright blue) becomes 9.
  const std::vector<std::uint8_t> around(bitmap.begin() + 82, bitmap.begin() + 90);
  EXPECT_EQ(around, (std::vector<std::uint8_t>{0x80, 0x80, 0x70, 0x00, 0x90, 0x90, 0x90, 0x00}));
  EXPECT_TRUE(std::equal(header.begin(), header.begin() + 84, bitmap.begin()));
  EXPECT_EQ(bitmap.back(), 0x42);
}

TEST(RemapPixels, OffsetAtOrPastTheEndChangesNothing) {
  // The bitmap is 118 + 4 = 122 bytes long, so 122 is the first offset with nothing to remap, and
  // the largest one would wrap if anything were added to it in 32 bits.
  for (const std::uint32_t offBits : {122u, 123u, 0xFFFFFFFFu}) {
    const HeaderBlock header = InfoHeader(8, 1, offBits);
    std::vector<std::uint8_t> bitmap = LoadedBitmap(header, {0x12, 0x9F, 0x78, 0x00});
    const std::vector<std::uint8_t> before = bitmap;
    dlg::RemapPixels(header, bitmap);
    EXPECT_EQ(bitmap, before) << offBits;
  }
}

// A bitmap smaller than the header block still takes its palette from the
// block, never from past the end of the bitmap.
TEST(RemapPixels, BitmapShorterThanTheHeaderBlock) {
  // The range to remap comes from the offset and the span, not from the dimensions: with width 0,
  // bytes 4 to 7 are still rewritten.
  const HeaderBlock header = InfoHeader(0, 1, 4);
  std::vector<std::uint8_t> bitmap = {'B', 'M', 0x00, 0x00, 0x12, 0x9F, 0x78, 0x00};
  dlg::RemapPixels(header, bitmap);
  EXPECT_EQ(bitmap, (std::vector<std::uint8_t>{'B', 'M', 0x00, 0x00, 0x42, 0xCF, 0x87, 0x00}));
}

}  // namespace

// Every byte value, wherever the pixels start and end, comes out as its two
// nibbles looked up one by one; the headers and what lies behind the
// bitmap stay as they are.
TEST(RemapPixels, EveryByteValueWhereverThePixelsStartAndEnd) {
  constexpr std::uint8_t kGuard = 0x5A;
  // The 33 consecutive starts cover every offset modulo 32, and offBits % 7 varies the remapped
  // length by 0 to 6 bytes, so neither end keeps to a fixed boundary.
  for (std::uint32_t offBits = 118; offBits < 118 + 33; ++offBits) {
    const HeaderBlock header = InfoHeader(8, 1, offBits);
    const std::size_t skipped = offBits - 118;
    std::vector<std::uint8_t> pixels(skipped + 3 * 256 + offBits % 7);
    // 5 is odd, so i * 5 modulo 256 takes all 256 values in any 256 consecutive bytes; the 768 or
    // more remapped bytes hold each value at least three times.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 5);
    std::vector<std::uint8_t> bitmap = LoadedBitmap(header, pixels);
    bitmap.push_back(kGuard);
    dlg::RemapPixels(header, std::span(bitmap).first(bitmap.size() - 1));
    ASSERT_TRUE(std::equal(header.begin(), header.end(), bitmap.begin()));
    ASSERT_EQ(bitmap.back(), kGuard);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const std::uint8_t byte = pixels[i];
      // Bytes before offBits lie in the gap between the headers and the pixels and must keep their
      // value.
      const auto expected = i < skipped
                                ? byte
                                : static_cast<std::uint8_t>(kWorkedExampleMap[byte >> 4] << 4 |
                                                            kWorkedExampleMap[byte & 15]);
      ASSERT_EQ(bitmap[118 + i], expected) << "offset " << offBits << ", pixel byte " << i;
    }
  }
}
