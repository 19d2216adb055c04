// The picture of a change: where each screen and each mark lands in the
// layout, and the SVG and PNG forms as outside consumers read them
// (xmllint, rsvg-convert, netpbm), pixel by pixel at the marks.
#include "screen/change_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/dlgshow/image_files.h"
#include "tests/support/cell_rect_print.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace {

using dlg::CellOutline;
using dlg::CellRect;
using dlg::ChangeMarkKind;
using dlgtest::Colour;

const Colour kGreen{0, 255, 0};
const Colour kRed{255, 0, 0};
const Colour kYellow{255, 255, 0};
const Colour kBlue{0, 0, 128};

// Two 10 by 4 screens, the new one blue where the dialog is: an added
// control, a removed one and a moved one.
dlg::ChangeScreens Screens(bool overlay) {
  dlg::ChangeScreens screens;
  screens.oldScreen = dlg::ScreenGrid(10, 4);
  screens.newScreen = dlg::ScreenGrid(10, 4);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 10; ++column) screens.newScreen.At(column, row).attr = 0x17;
  }
  screens.oldLabel = "old.scp \xFF\xEF\xBF\xBE";  // bytes no XML may hold raw
  screens.newLabel = "new.scp";
  screens.overlay = overlay;
  screens.shiftX = 1;  // the dialog moved one column to the right
  screens.marks = {
      {ChangeMarkKind::kAdded, {}, {2, 1, 6, 2}, "control 2 (OkButton, button): added\n"},
      {ChangeMarkKind::kRemoved, {1, 0, 3, 2}, {}, "control 3 (Name, input line): removed\n"},
      {ChangeMarkKind::kMoved,
       {5, 2, 8, 3},
       {7, 2, 10, 3},
       "control 4: bounds 5,2 3x1 -> 7,2 3x1\nsecond <line> & \"more\"\n"},
  };
  screens.notes = {"control 2 (OkButton, button): added"};
  return screens;
}

struct LayoutCase {
  const char* name;
  bool overlay;
  std::vector<CellOutline> outlines;  // in the picture's cells
  std::vector<std::size_t> marks;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ChangeLayout : public ::testing::TestWithParam<LayoutCase> {};

// Side by side the old screen is at column 0 and the new one at column 12,
// both under their label row; alone, the new screen is at column 0. An old
// outline on the new screen moves with the dialog, one column.
TEST_P(ChangeLayout, PlacesEachMarkOnItsScreen) {
  const dlg::ChangeLayout layout = dlg::LayOutChange(Screens(GetParam().overlay));
  ASSERT_EQ(layout.outlines.size(), GetParam().outlines.size());
  for (std::size_t i = 0; i < layout.outlines.size(); ++i) {
    const CellOutline& got = layout.outlines[i];
    const CellOutline& want = GetParam().outlines[i];
    EXPECT_EQ(got.cells, want.cells) << i;
    EXPECT_EQ(got.colour, want.colour) << i;
    EXPECT_EQ(got.dashed, want.dashed) << i;
  }
  EXPECT_EQ(layout.outlineMark, GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ChangeLayout,
    ::testing::Values(LayoutCase{"side_by_side",
                                 false,
                                 {{{14, 2, 18, 3}, 10, false},
                                  {{1, 1, 3, 3}, 12, false},
                                  {{5, 3, 8, 4}, 14, false},
                                  {{18, 3, 21, 4}, 14, true},
                                  // The new bounds reach past the screen's right side.
                                  {{19, 3, 22, 4}, 14, false}},
                                 {0, 1, 2, 2, 2}},
                      LayoutCase{"overlay",
                                 true,
                                 {{{2, 2, 6, 3}, 10, false},
                                  {{2, 1, 4, 3}, 12, true},
                                  {{6, 3, 9, 4}, 14, true},
                                  {{7, 3, 10, 4}, 14, false}},
                                 {0, 1, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeLayoutGrid, HoldsBothScreensTheLabelsAndTheNotes) {
  const dlg::ChangeLayout layout = dlg::LayOutChange(Screens(false));
  const dlg::ScreenGrid& grid = layout.grid;
  // Notes start two columns after the new screen; "moved or resized" is the
  // widest line at 16 cells; the legend's four rows, a blank, one note.
  EXPECT_EQ(grid.Columns(), 24 + 35);
  EXPECT_EQ(grid.Rows(), 1 + 4 + 1 + 1);
  EXPECT_EQ(grid.At(0, 0).glyph, U'o');
  EXPECT_EQ(grid.At(8, 0).glyph, U'\\') << "\\xFF from column 8";
  EXPECT_EQ(grid.At(9, 0).glyph, U'x');
  EXPECT_EQ(grid.At(10, 0).glyph, U' ') << "the label is cut at its screen's side";
  EXPECT_EQ(grid.At(12, 0).glyph, U'n');
  EXPECT_EQ(grid.At(12, 1).attr, 0x17) << "the new screen";
  EXPECT_EQ(grid.At(0, 1).attr, 0x07) << "the old screen";
  EXPECT_EQ(grid.At(10, 1).attr, 0x8F) << "the gap";
  EXPECT_EQ(grid.At(24, 1).glyph, U'a');
  EXPECT_EQ(grid.At(24, 1).attr, 0x8A) << "'added' in the added colour";
  EXPECT_EQ(grid.At(24, 6).glyph, U'c');
}

TEST(ChangeLayoutGrid, ScreensTooWideSideBySideAreStacked) {
  dlg::ChangeScreens screens;
  screens.oldScreen = dlg::ScreenGrid(200, 3);
  screens.newScreen = dlg::ScreenGrid(200, 3);
  screens.marks = {{ChangeMarkKind::kAdded, {}, {0, 0, 2, 1}, "added\n"}};
  const dlg::ChangeLayout layout = dlg::LayOutChange(screens);
  ASSERT_EQ(layout.outlines.size(), 1U);
  // Old label row 0, old screen rows 1-3, new label row 4, new screen 5-7.
  EXPECT_EQ(layout.outlines[0].cells, (CellRect{0, 5, 2, 6}));
}

TEST(ChangeLayoutGrid, NotesPastTheLastRowAreCounted) {
  dlg::ChangeScreens screens = Screens(false);
  screens.notes.assign(300, "a longer line of words");
  const dlg::ChangeLayout layout = dlg::LayOutChange(screens);
  ASSERT_EQ(layout.grid.Rows(), 255);
  // Rows 1 to 4 the key, 5 blank, 6 to 253 the first 248 lines, then the
  // count of the other 52 on row 254.
  EXPECT_EQ(layout.grid.At(24, 253).glyph, U'a');
  const std::u32string more = U"... 52 more lines";
  for (std::size_t i = 0; i < more.size(); ++i) {
    EXPECT_EQ(layout.grid.At(24 + static_cast<int>(i), 254).glyph, more[i]) << i;
  }
}

// The moved mark's title holds both its lines, escaped; the label's bytes
// that are no text are drawn as their escapes.
TEST(ChangeSvg, IsWellFormedWithMarksInTheirColours) {
  DLGTEST_REQUIRE_TOOL(XMLLINT_PROGRAM, "libxml2-utils");
  DLGTEST_REQUIRE_TOOL(RSVG_CONVERT_PROGRAM, "librsvg2-bin");
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  dlgtest::TempDir dir;
  const std::string svg = dlg::ChangeSvg(Screens(false));
  dlgtest::WriteFileBytes(dir / "change.svg", svg);
  EXPECT_NE(svg.find("<g id=\"mark-3\" class=\"moved\"><title>control 4: bounds 5,2 3x1 -&gt; 7,2 "
                     "3x1\nsecond &lt;line&gt; &amp; &quot;more&quot;</title>"),
            std::string::npos)
      << svg;
  const dlgtest::ProgramResult lint =
      dlgtest::RunProgram(XMLLINT_PROGRAM, {"--noout", "change.svg"}, dir.Path());
  EXPECT_EQ(lint.exitCode, 0) << lint.err;
  EXPECT_EQ(lint.err, "");
  const dlgtest::ProgramResult rendered = dlgtest::RunProgram(
      RSVG_CONVERT_PROGRAM, {"-f", "png", "-o", "change.png", "change.svg"}, dir.Path());
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
  const dlgtest::Image image = dlgtest::DecodePng((dir / "change.png").string());
  ASSERT_EQ(image.width, 59 * 10);
  ASSERT_EQ(image.height, 7 * 20);
  // Cells are 10 by 20 pixels; an outline's stroke lies on the pixels 0 to
  // 2 inside its cells' edge.
  EXPECT_EQ(image.At(14 * 10 + 1, 2 * 20 + 1), kGreen) << "added, top left corner";
  EXPECT_EQ(image.At(1 * 10 + 1, 1 * 20 + 10), kRed) << "removed, left side";
  EXPECT_EQ(image.At(5 * 10 + 15, 3 * 20 + 1), kYellow) << "moved, old place";
  // Inside the added mark, 15% green over the screen's (0, 0, 128):
  // 0.15 * 255 = 38.25 and 0.85 * 128 = 108.8.
  EXPECT_EQ(image.At(15 * 10 + 5, 2 * 20 + 10), (Colour{0, 38, 109})) << "the tint";
}

// An 8 by 16 font of blank glyphs in the display's order: the picture is
// all cell backgrounds and outlines.
dlg::ConsoleFont BlankFont() {
  std::vector<std::uint8_t> bytes = {0x36, 0x04, 0x00, 16};
  bytes.resize(4 + 256 * 16, 0);
  dlg::ConsoleFont font;
  EXPECT_EQ(dlg::ReadConsoleFont(std::span<const std::uint8_t>(bytes), font), "");
  return font;
}

TEST(ChangePng, DrawsTheOutlinesTwoFontPixelsWideAndDashed) {
  DLGTEST_REQUIRE_TOOL(PNGTOPAM_PROGRAM, "netpbm");
  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "change.png", dlg::ChangePng(Screens(false), BlankFont(), 1));
  const dlgtest::Image image = dlgtest::DecodePng((dir / "change.png").string());
  ASSERT_EQ(image.width, 59 * 8);
  ASSERT_EQ(image.height, 7 * 16);
  // The added mark: cells 14 to 17 of row 2, pixels 112 to 143 by 32 to 47.
  EXPECT_EQ(image.At(112, 32), kGreen);
  EXPECT_EQ(image.At(113, 40), kGreen);
  EXPECT_EQ(image.At(114, 40), kBlue) << "two pixels wide";
  EXPECT_EQ(image.At(143, 46), kGreen) << "bottom right";
  EXPECT_EQ(image.At(144, 40), kBlue) << "the next cell";
  // The old outline of the moved control, dashed four pixels on and off
  // along its top: cells 18 to 20 of row 3, from pixel 144.
  EXPECT_EQ(image.At(144 + 1, 48), kYellow);
  EXPECT_EQ(image.At(144 + 5, 48), kBlue);
  EXPECT_EQ(image.At(144 + 9, 48), kYellow);

  // Twice the scale: twice the pixels, and twice the width of the lines.
  dlgtest::WriteFileBytes(dir / "scaled.png", dlg::ChangePng(Screens(false), BlankFont(), 2));
  const dlgtest::Image scaled = dlgtest::DecodePng((dir / "scaled.png").string());
  ASSERT_EQ(scaled.width, 59 * 16);
  EXPECT_EQ(scaled.At(224 + 3, 80), kGreen);
  EXPECT_EQ(scaled.At(224 + 4, 80), kBlue);
}

}  // namespace
