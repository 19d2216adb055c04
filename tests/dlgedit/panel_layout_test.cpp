#include "dlgedit/panel_layout.h"

#include <gtest/gtest.h>

#include "tests/support/cell_rect_print.h"

namespace dlg {
namespace {

TEST(PanelLayout, TheSmallestScreenAndAWideOne) {
  const PanelLayout small = LayOutPanels(80, 25);
  ASSERT_TRUE(small.fits);
  EXPECT_EQ(small.title, (CellRect{0, 0, 80, 1}));
  EXPECT_EQ(small.status, (CellRect{0, 24, 80, 25}));
  EXPECT_EQ(small.surface, (CellRect{0, 1, 54, 24}));  // side column at its least, 26
  // Of the 23 body rows the objects take 3/10 (6), the problems 1/4 (5),
  // the property panel the 12 between.
  EXPECT_EQ(small.objects, (CellRect{54, 1, 80, 7}));
  EXPECT_EQ(small.properties, (CellRect{54, 7, 80, 19}));
  EXPECT_EQ(small.problems, (CellRect{54, 19, 80, 24}));

  const PanelLayout wide = LayOutPanels(120, 40);
  EXPECT_EQ(wide.surface, (CellRect{0, 1, 80, 39}));  // the whole text-mode width
  EXPECT_EQ(wide.objects, (CellRect{80, 1, 120, 12}));
  EXPECT_EQ(wide.properties, (CellRect{80, 12, 120, 30}));
}

TEST(PanelLayout, AWideScreenGivesThePanelAColumnOfItsOwn) {
  const PanelLayout widest = LayOutPanels(144, 30);  // 80 and two columns of 32
  EXPECT_EQ(widest.surface, (CellRect{0, 1, 80, 29}));
  EXPECT_EQ(widest.objects, (CellRect{80, 1, 112, 17}));  // 3/5 of the 28 body rows
  EXPECT_EQ(widest.problems, (CellRect{80, 17, 112, 29}));
  EXPECT_EQ(widest.properties, (CellRect{112, 1, 144, 29}));
  // One column short of that, the three stack in a side column of 40.
  EXPECT_EQ(LayOutPanels(143, 30).properties, (CellRect{103, 9, 143, 22}));
}

TEST(PanelLayout, BelowEightyByTwentyFiveNothingFits) {
  // Each call is too small in one direction only.
  EXPECT_FALSE(LayOutPanels(79, 40).fits);
  EXPECT_FALSE(LayOutPanels(200, 24).fits);
}

}  // namespace
}  // namespace dlg
