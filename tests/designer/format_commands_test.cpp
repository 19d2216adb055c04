#include "designer/format_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "designer/free_place.h"
#include "tests/designer/designer_fixtures.h"

namespace dlg {
namespace {

// Bounds of the example with every kind (in its dialog of 60 by 19, the
// interior columns 1 to 58 and rows 1 to 17):
//   0 static text 2 1 40 2, 1 input line 14 3 24 4, 2 label 2 3 13 4,
//   3 history 24 3 27 4, 4 check boxes 2 6 20 9, 5 radio buttons 22 6 38 9,
//   6 multi-state 40 6 58 8, 9 memo 23 10 58 15, 10 button 24 16 34 18.
CellRect At(const Editor& editor, std::size_t i) { return BoundsOf(editor.Doc().Control(i)); }

TEST(FormatCommands, LineUpOnThePrimaryCentreAndSpace) {
  struct Case {
    const char* what;
    std::vector<std::size_t> selection;  // the primary first
    FormatCommand command;
    std::size_t moved;
    CellRect after;
  };
  const Case cases[] = {
      {"centres across: the check boxes' middle to the button's",
       {10, 4},
       FormatCommand::kAlignCentresAcross,
       4,
       {20, 6, 38, 9}},
      {"centres down: the button's middle row to the boxes'",
       {6, 10},
       FormatCommand::kAlignCentresDown,
       10,
       {24, 6, 34, 8}},
      {"centred across the interior", {10}, FormatCommand::kCentreAcross, 10, {25, 16, 35, 18}},
      {"centred down the interior", {10}, FormatCommand::kCentreDown, 10, {24, 8, 34, 10}},
      {"same size as the primary", {10, 4}, FormatCommand::kSameSize, 4, {2, 6, 12, 8}},
      // Tops 1, 3 and 16, heights 1, 1 and 2 between rows 1 and 18: 13 rows
      // of gaps, 7 then 6.
      {"spaced evenly down", {0, 1, 10}, FormatCommand::kSpaceDown, 1, {14, 9, 24, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedScript script;
    dlgtest::LoadExample("allkinds.scp", script);
    Editor editor(script);
    editor.Select({c.selection});
    const CellRect primary = At(editor, c.selection.front());
    ASSERT_FALSE(FormatRefusal(editor, c.command));
    EXPECT_TRUE(ApplyFormat(editor, c.command));
    EXPECT_EQ(At(editor, c.moved), c.after);
    if (c.selection.size() > 1) {
      EXPECT_EQ(At(editor, c.selection.front()), primary);
    }
    // One step, whatever it moved.
    EXPECT_TRUE(editor.Undo());
    EXPECT_FALSE(editor.Modified());
  }
}

TEST(FormatCommands, SpaceAcrossGivesTheExtraCellToTheFirstGap) {
  LoadedScript script;
  auto button = [](const std::string& name, int left) {
    return dlgtest::ControlTokens(1, "PButton", name, left, 2, left + 4, 4, "\"cmOK\" \"B\" 0 0");
  };
  dlgtest::LoadText(dlgtest::ScriptWith(button("A", 1) + button("B", 5) + button("C", 20)), script);
  Editor editor(script);
  editor.Select({{2, 0, 1}});
  // 11 cells of gaps between 1 and 24: 6 and 5.
  EXPECT_TRUE(ApplyFormat(editor, FormatCommand::kSpaceAcross));
  EXPECT_EQ(At(editor, 0), (CellRect{1, 2, 5, 4}));
  EXPECT_EQ(At(editor, 1), (CellRect{11, 2, 15, 4}));
  EXPECT_EQ(At(editor, 2), (CellRect{20, 2, 24, 4}));
  EXPECT_FALSE(ApplyFormat(editor, FormatCommand::kSpaceAcross));  // already even
}

// Buttons new from the widget box stand one above the other; with the last
// moved to the right and all aligned to one row, spacing them across makes
// the row: the two that share a place are told apart by their order.
TEST(FormatCommands, SpaceAcrossSpreadsControlsThatShareAPlace) {
  LoadedScript script;
  auto button = [](const std::string& name, int left) {
    return dlgtest::ControlTokens(1, "PButton", name, left, 1, left + 10, 3, "\"cmOK\" \"B\" 0 0");
  };
  dlgtest::LoadText(dlgtest::ScriptWith(button("A", 2) + button("B", 2) + button("C", 38)), script);
  Editor editor(script);
  editor.Select({{0, 1, 2}});
  // 16 cells of gaps between 2 and 48: 8 and 8.
  EXPECT_TRUE(ApplyFormat(editor, FormatCommand::kSpaceAcross));
  EXPECT_EQ(At(editor, 0), (CellRect{2, 1, 12, 3}));
  EXPECT_EQ(At(editor, 1), (CellRect{20, 1, 30, 3}));
  EXPECT_EQ(At(editor, 2), (CellRect{38, 1, 48, 3}));
}

TEST(FormatCommands, TooFewControlsAreRefusedWithTheReason) {
  LoadedScript script;
  dlgtest::LoadExample("allkinds.scp", script);
  Editor editor(script);
  const struct {
    std::vector<std::size_t> selection;
    FormatCommand command;
  } refused[] = {{{4}, FormatCommand::kAlignLeft},
                 {{4}, FormatCommand::kSameSize},
                 {{4, 5}, FormatCommand::kSpaceAcross},
                 {{}, FormatCommand::kCentreAcross}};
  for (const auto& r : refused) {
    editor.Select({r.selection});
    EXPECT_TRUE(FormatRefusal(editor, r.command));
    EXPECT_FALSE(ApplyFormat(editor, r.command));
  }
  EXPECT_FALSE(editor.CanUndo());
}

// The dialog of ScriptWith: 40 by 10, the interior columns 1 to 38, rows 1
// to 8.
TEST(FreePlace, FirstUncoveredPlaceInsideTheInteriorInReadingOrder) {
  auto text = [](int l, int t, int r, int b) {
    return dlgtest::ControlTokens(2, "PStaticText", "", l, t, r, b, "0 \"T\"");
  };
  const struct {
    const char* what;
    std::string controls;
    int width, height, column, row;
    std::optional<std::pair<int, int>> place;
  } cases[] = {
      {"an empty dialog: where the look begins", "", 10, 2, 1, 1, std::pair{1, 1}},
      {"beside a control on the same row", text(1, 1, 11, 3), 10, 2, 1, 1, std::pair{11, 1}},
      {"below the selection", text(1, 1, 11, 3), 10, 2, 1, 3, std::pair{1, 3}},
      {"past the row's end: the next row", "", 10, 2, 35, 2, std::pair{1, 3}},
      {"nothing after: from the interior's top", text(1, 3, 39, 9), 10, 2, 1, 5, std::pair{1, 1}},
      {"outside the interior: brought inside", "", 10, 2, -5, 40, std::pair{1, 7}},
      {"the interior full", text(1, 1, 39, 9), 1, 1, 1, 1, std::nullopt},
      {"larger than the interior", "", 39, 1, 1, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedScript script;
    dlgtest::LoadText(dlgtest::ScriptWith(c.controls), script);
    const Document document(script);
    EXPECT_EQ(FreePlace(document, c.width, c.height, c.column, c.row), c.place);
  }
}

}  // namespace
}  // namespace dlg
