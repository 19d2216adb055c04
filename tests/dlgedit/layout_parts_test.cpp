// The layout's parts on their own: the drag gesture, the list cursor, the
// object list, the problems list's way from problem to problem, the jump to
// the next edge.
#include <gtest/gtest.h>

#include "designer/editor.h"
#include "dlgedit/drag_gesture.h"
#include "dlgedit/layout_keys.h"
#include "dlgedit/list_cursor.h"
#include "dlgedit/object_list.h"
#include "dlgedit/problem_list.h"

namespace dlg {
namespace {

// A new dialog (20,5 to 60,17 of the screen) with two buttons: 0 at 2,1 to
// 12,3 and 1 at 20,4 to 30,6 of the dialog.
Editor TwoButtons() {
  Editor editor;
  editor.Add(kButtonKind, 2, 1);
  editor.Add(kButtonKind, 20, 4);
  editor.MarkSaved();
  return editor;
}

TEST(DragGesture, AMoveIsOneStepAndAnEndHalfwayLeavesTheRestUndone) {
  Editor editor = TwoButtons();
  editor.Select({{0}});
  DragGesture drag;
  drag.StartMove(editor, 25, 7);
  drag.Follow(editor, 26, 7);
  drag.Follow(editor, 28, 8);
  EXPECT_EQ(BoundsOf(editor.Doc().Control(0)), (CellRect{5, 2, 15, 4}));
  drag.End(editor);
  EXPECT_EQ(drag.Active(), DragGesture::Kind::kNone);
  drag.Follow(editor, 40, 9);  // the button still held: nothing
  drag.Release(editor, 40, 9);
  EXPECT_EQ(BoundsOf(editor.Doc().Control(0)), (CellRect{5, 2, 15, 4}));
  EXPECT_TRUE(editor.Undo());
  EXPECT_EQ(BoundsOf(editor.Doc().Control(0)), (CellRect{2, 1, 12, 3}));
  EXPECT_FALSE(editor.Modified());
}

TEST(DragGesture, AResizeByACornerKeepsOneCellAndTheDialogStaysOnTheScreen) {
  Editor editor = TwoButtons();
  DragGesture drag;
  // The top left corner of button 1 pulled past its bottom right.
  drag.StartResize(editor, 1, true, true, 39, 8);
  drag.Follow(editor, 60, 20);
  drag.Release(editor, 60, 20);
  EXPECT_EQ(BoundsOf(editor.Doc().Control(1)), (CellRect{29, 5, 30, 6}));
  // The dialog dragged by its frame far up and left stops at 0,0.
  editor.Select({});
  drag.StartMove(editor, 30, 5);
  drag.Release(editor, 0, 0);
  EXPECT_EQ(BoundsOf(editor.Doc().Dialog()), (CellRect{0, 0, 40, 12}));
}

TEST(DragGesture, ALassoTakesTheControlsItCoversWhole) {
  Editor editor = TwoButtons();
  DragGesture drag;
  // Screen 21,5 to 33,9 covers button 0 (22,6 to 32,8), half of button 1.
  drag.StartLasso(33, 9, {});
  drag.Follow(editor, 21, 5);
  EXPECT_EQ(drag.Lasso(), (CellRect{21, 5, 34, 10}));
  drag.Release(editor, 21, 5);
  EXPECT_EQ(editor.Selected().controls, std::vector<std::size_t>{0});
  EXPECT_FALSE(drag.Lasso());
  EXPECT_FALSE(editor.Modified());
}

TEST(ListCursor, MovesByLinesScreensEndsAndTheWheelInsideTheList) {
  ListCursor cursor;
  const std::size_t count = 100;
  cursor.ScreenDown(count, 20);
  EXPECT_EQ(cursor.Row(), 20u);
  cursor.Wheel(2, count);
  EXPECT_EQ(cursor.Row(), 26u);
  cursor.ScreenUp(count, 30);
  EXPECT_EQ(cursor.Row(), 0u);
  cursor.LineUp(count);
  EXPECT_EQ(cursor.Row(), 0u);
  cursor.ToEnd(count);
  EXPECT_EQ(cursor.Row(), 99u);
  cursor.LineDown(count);
  cursor.Wheel(5, count);
  EXPECT_EQ(cursor.Row(), 99u);
  cursor.Set(50, 10);  // the list got shorter
  EXPECT_EQ(cursor.Row(), 9u);
  cursor.ToEnd(0);
  EXPECT_EQ(cursor.Row(), 0u);
}

TEST(EdgeDistance, TheNextEdgeOfAnotherControlOrOfTheInterior) {
  const Editor editor = TwoButtons();
  const Document& document = editor.Doc();
  // The interior: columns 1 to 38, rows 1 to 10.
  const struct {
    std::vector<std::size_t> selection;
    Direction direction;
    bool resize;
    std::optional<int> distance;
  } cases[] = {
      {{0}, Direction::kRight, false, 8},  // its right side (12) to button 1's left (20)
      {{0}, Direction::kLeft, false, 1},   // its left side (2) to the interior's (1)
      {{0}, Direction::kDown, false, 1},   // its bottom (3) to button 1's top (4)
      {{0}, Direction::kDown, true, 1},
      {{1}, Direction::kUp, true, std::nullopt},  // only its own top above the bottom
      {{0, 1}, Direction::kRight, false, 9},      // the box's right (30) past the interior's last
      {{}, Direction::kLeft, false, 20},          // the dialog to the screen's side
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EdgeDistance(document, {c.selection}, c.direction, c.resize), c.distance)
        << c.selection.size() << " " << static_cast<int>(c.direction);
  }
}

Key Typed(const char* name) { return *ParseKey(name); }

TEST(ObjectList, FindsByNameAndSelectsAloneOrAddsUnderTheCursor) {
  Editor editor = TwoButtons();
  editor.Add(kButtonKind, 2, 7);  // Button3
  editor.Select({{0}});
  ObjectList list;
  list.Open(editor);
  EXPECT_EQ(list.Row(editor), 1u);
  std::string status;
  for (const char* key : {"b", "U", "t", "t", "o", "n", "3"}) {
    EXPECT_EQ(list.Key(Typed(key), editor, 20, status), ObjectList::Outcome::kStay);
  }
  EXPECT_EQ(list.Search(), "bUtton3");
  EXPECT_EQ(list.Row(editor), 3u);
  list.Key(Typed("<space>"), editor, 20, status);
  EXPECT_EQ(editor.Selected().controls, (std::vector<std::size_t>{0, 2}));
  EXPECT_TRUE(list.Search().empty());
  // A name nothing holds leaves the cursor and says so.
  list.Key(Typed("q"), editor, 20, status);
  EXPECT_EQ(list.Row(editor), 3u);
  EXPECT_EQ(status, "No control's name holds q.");
  list.Key(Typed("<home>"), editor, 20, status);
  EXPECT_EQ(list.Key(Typed("<ret>"), editor, 20, status), ObjectList::Outcome::kClose);
  EXPECT_TRUE(editor.Selected().IsDialog());
  EXPECT_EQ(list.Key(Typed("<c-s>"), editor, 20, status), ObjectList::Outcome::kPassOn);
  EXPECT_EQ(list.Key(Typed("<f6>"), editor, 20, status), ObjectList::Outcome::kClose);
}

TEST(ProblemList, CtrlNGoesOnFromTheProblemOfTheSelectedControl) {
  const std::vector<Problem> problems = {{3, "a"}, {3, "b"}, {kDialogIndex, "c"}};
  ProblemList list;
  EXPECT_EQ(list.Next(problems, {}), 0u);  // the first, its control not selected
  EXPECT_EQ(list.Next(problems, {{3}}), 1u);
  EXPECT_EQ(list.Next(problems, {{3}}), 2u);
  EXPECT_EQ(list.Next(problems, {}), 0u);  // round again
  EXPECT_EQ(list.Key(Typed("<end>"), problems.size(), 10), ProblemList::Outcome::kStay);
  EXPECT_EQ(list.Row(problems.size()), 2u);
  EXPECT_EQ(list.Key(Typed("<ret>"), problems.size(), 10), ProblemList::Outcome::kChosen);
  EXPECT_EQ(list.Row(1), 0u);  // the list got shorter
}

}  // namespace
}  // namespace dlg
