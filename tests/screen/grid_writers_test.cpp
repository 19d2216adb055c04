// The three written forms of a screen: plain glyphs, ANSI colours and the
// display's character set behind both.
#include "screen/grid_writers.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/dos_glyphs.h"

namespace {

// At takes the column first, then the row. Cells not set here keep the grid's default colour,
// which the ANSI test expects as 37;40.
dlg::ScreenGrid SmallGrid() {
  dlg::ScreenGrid grid;
  grid.At(0, 0) = {U'A', 0x1E};  // yellow on blue
  grid.At(1, 0) = {U'B', 0x1E};
  grid.At(2, 0) = {U'C', 0x70};  // black on light grey
  grid.At(3, 1) = {U'x', 0x4F};  // white on red
  grid.At(5, 2) = {U' ', 0x20};  // a blank with colour
  return grid;
}

TEST(GridWriters, PlainGridDropsTrailingBlanksAndKeepsAllRows) {
  std::string expected = "ABC\n   x\n";
  // The coloured blank in row 2 counts as trailing here, so that row comes out empty like the ones
  // below it.
  for (int row = 2; row < dlg::kScreenRows; ++row) expected += "\n";
  EXPECT_EQ(dlg::PlainGrid(SmallGrid()), expected);
}

TEST(GridWriters, AnsiGridChangesColourOnlyWhereTheAttributeChanges) {
  // A and B share 0x1E and so one escape. The coloured blank in row 2 is kept, with the five
  // default blanks before it, and a reset ends each row that has output.
  std::string expected =
      "\x1b[93;44mAB\x1b[30;47mC\x1b[0m\n"
      "\x1b[37;40m   \x1b[97;41mx\x1b[0m\n"
      "\x1b[37;40m     \x1b[30;42m \x1b[0m\n";
  for (int row = 3; row < dlg::kScreenRows; ++row) expected += "\n";
  EXPECT_EQ(dlg::AnsiGrid(SmallGrid()), expected);
}

TEST(GridWriters, ARegionShowsOnlyItsCells) {
  const dlg::CellRect region{1, 0, 4, 2};
  EXPECT_EQ(dlg::PlainGrid(SmallGrid(), region), "BC\n  x\n");
  EXPECT_EQ(dlg::AnsiGrid(SmallGrid(), region),
            "\x1b[93;44mB\x1b[30;47mC\x1b[0m\n\x1b[37;40m  \x1b[97;41mx\x1b[0m\n");
  const std::string svg = dlg::SvgGrid(SmallGrid(), region);
  EXPECT_NE(svg.find("width=\"30\" height=\"40\" viewBox=\"10 0 30 40\""), std::string::npos)
      << svg;
  EXPECT_EQ(svg.find(">A<"), std::string::npos) << "a cell left of the region";
  EXPECT_NE(svg.find(">B<"), std::string::npos);
}

// The largest screen, a letter in every cell: far more text than a writer
// puts together at a time, so each form must come out whole across the
// pieces it is appended in.
TEST(GridWriters, TheLargestScreenComesOutWhole) {
  constexpr int kSide = dlg::kScreenSideMax;
  dlg::ScreenGrid grid(kSide, kSide);
  std::string plain;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const char letter = static_cast<char>('A' + (row + column) % 26);
      grid.At(column, row).glyph = static_cast<char32_t>(letter);
      plain += letter;
    }
    plain += '\n';
  }
  EXPECT_EQ(dlg::PlainGrid(grid), plain);

  const std::string svg = dlg::SvgGrid(grid);
  std::size_t texts = 0;
  for (std::size_t at = svg.find("<text "); at != std::string::npos;
       at = svg.find("<text ", at + 1)) {
    ++texts;
  }
  std::size_t closed = 0;
  for (std::size_t at = svg.find("</text>\n"); at != std::string::npos;
       at = svg.find("</text>\n", at + 1)) {
    ++closed;
  }
  EXPECT_EQ(texts, std::size_t{kSide} * kSide);
  EXPECT_EQ(closed, texts);
  // The last cell, column 254 and row 254 (letter (254 + 254) % 26 = 14,
  // "O"), light grey: centred at 254 * 10 + 5, its baseline at 254 * 20 + 15.
  EXPECT_TRUE(
      svg.ends_with("<text x=\"2545\" y=\"5095\" fill=\"#c0c0c0\">O</text>\n</g>\n</svg>\n"))
      << svg.substr(svg.size() - 200);
}

TEST(GridWriters, DisplayColoursMapToAnsiInRedGreenBlueOrder) {
  // Display bit 0 is blue and bit 2 red, the reverse of ANSI, so colour 1 gives 34 and colour 4
  // gives 31. Colours from 8 up move to the bright codes at 90.
  const int expected[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(dlg::AnsiForeground(colour), expected[colour]) << colour;
  }
}

TEST(DisplayGlyphs, BytesShowAsTheDisplayCharacterSet) {
  struct Case {
    unsigned char code;
    const char* utf8;
  };
  const Case cases[] = {
      {0x00, " "}, {0x07, "•"}, {0x1E, "▲"}, {0x41, "A"}, {0x7E, "~"},      {0x7F, "⌂"},
      {0x80, "Ç"}, {0x9B, "¢"}, {0xB0, "░"}, {0xB3, "│"}, {0xC9, "╔"},      {0xCD, "═"},
      {0xDB, "█"}, {0xE1, "ß"}, {0xF8, "°"}, {0xFE, "■"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) {
    std::string out;
    dlg::AppendUtf8(out, dlg::DisplayGlyph(c.code));
    EXPECT_EQ(out, c.utf8) << "byte " << int(c.code);
  }
}

}  // namespace
