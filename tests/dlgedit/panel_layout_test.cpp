/*
 * Checks how a screen is divided into panels, with rectangles whose right and bottom edges lie
 * just outside.
 */
#include "dlgedit/panel_layout.h"

#include <gtest/gtest.h>

namespace dlg {
namespace {

bool Same(const CellRect& a, const CellRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(PanelLayout, TheSmallestScreenAndAWideOne) {
  const PanelLayout small = LayOutPanels(80, 25);
  ASSERT_TRUE(small.fits);
  EXPECT_TRUE(Same(small.title, {0, 0, 80, 1}));
  EXPECT_TRUE(Same(small.status, {0, 24, 80, 25}));
  EXPECT_TRUE(Same(small.surface, {0, 1, 54, 24}));  // side column at its least, 26
  EXPECT_TRUE(Same(small.objects, {54, 1, 80, 14}));  // 3/5 of the 23 body rows
  EXPECT_TRUE(Same(small.problems, {54, 14, 80, 24}));

  const PanelLayout wide = LayOutPanels(120, 40);
  EXPECT_TRUE(Same(wide.surface, {0, 1, 80, 39}));  // the whole text-mode width
  // The side column gets the remaining 40 columns. 3/5 of the 38 body rows is 22.8, cut to 22, so
  // the panel ends at 1 + 22 = 23.
  EXPECT_TRUE(Same(wide.objects, {80, 1, 120, 23}));
}

TEST(PanelLayout, BelowEightyByTwentyFiveNothingFits) {
  // Each call is too small in one direction only.
  EXPECT_FALSE(LayOutPanels(79, 40).fits);
  EXPECT_FALSE(LayOutPanels(200, 24).fits);
}

}  // namespace
}  // namespace dlg
