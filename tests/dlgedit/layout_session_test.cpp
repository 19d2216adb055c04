// The layout work of a session: what the mouse and the keys do to the
// controls' places, what the surface and the lists show of them.
#include <gtest/gtest.h>

#include "designer/format_commands.h"
#include "dlgedit/edit_session.h"
#include "dlgedit/panel_layout.h"
#include "dlgedit/scripted_ui.h"
#include "tests/dlgedit/session_fixture.h"
#include "tests/support/cell_rect_print.h"

namespace dlgtest {
namespace {

using dlg::BoundsOf;
using dlg::CellRect;

// allkinds.scp: the dialog at 5,2 to 65,21 of the screen; on a 100 by 40
// screen a dialog cell (c, r) is the screen cell (5 + c, 3 + r). Controls:
// 0 static text 2 1 40 2, 1 input line 14 3 24 4, 2 label 2 3 13 4,
// 3 history 24 3 27 4, 4 check boxes 2 6 20 9, 5 radio buttons 22 6 38 9,
// 6 multi-state 40 6 58 8, 7 scroll bar 20 10 21 15, 8 list box 2 10 20 15,
// 9 memo 23 10 58 15, 10 button 24 16 34 18.

// A session on `editor` (no file) typed `events` on 100 by 40 cells.
SessionRun TypeInto(dlg::EditSession& session, const std::string& events, int width = 100,
                    int height = 40) {
  auto parsed = dlg::ParseEvents(events);
  EXPECT_TRUE(parsed);
  dlg::ScriptedUi ui({width, height}, *parsed);
  SessionRun run;
  run.finished = dlg::RunSession(session, ui);
  run.picture = ui.LastPicture();
  return run;
}

std::string NoSave(const dlg::LoadedScript&, const std::string&) { return {}; }

// Where the panels are on the screen of the tests.
const dlg::PanelLayout kPanels = dlg::LayOutPanels(100, 40);

TEST(LayoutSession, TheStatusLineShowsThePlaceLiveAndTheBoxOfSeveral) {
  SessionFixture f("allkinds.scp");
  SessionRun run = f.Type("");
  EXPECT_EQ(run.picture.RowText(39, 75), "dialog at 5,2 size 60x19");
  // The label dragged: each picture during the drag has its place.
  run = f.Type("<tab><tab><tab><press:10,6><drag:13,7>");
  EXPECT_EQ(run.picture.RowText(39, 83), "at 5,4 size 11x1");
  run = f.Type("<release:13,7><c-a>");
  EXPECT_EQ(run.picture.RowText(39, 69), " 11 controls at 2,1 size 56x17");
}

TEST(LayoutSession, ADragOfTheDialogsFrameMovesItAndItsHandleResizesIt) {
  SessionFixture f("allkinds.scp");
  // The dialog selected: its bottom right handle at screen 65,21, row 22 on
  // the terminal.
  f.Type("<press:65,22><drag:70,24><release:70,24>");
  EXPECT_EQ(BoundsOf(f.Doc().Dialog()), (CellRect{5, 2, 70, 23}));
  // The title bar, from a control selected: the dialog is taken and moves.
  f.Type("<tab><press:20,3><drag:18,5><release:18,5>");
  EXPECT_TRUE(f.Session().Edits().Selected().IsDialog());
  EXPECT_EQ(BoundsOf(f.Doc().Dialog()), (CellRect{3, 4, 68, 25}));
  // Never past the screen's corner.
  f.Type("<press:10,5><drag:0,1><release:0,1>");
  EXPECT_EQ(BoundsOf(f.Doc().Dialog()), (CellRect{0, 0, 65, 21}));
  f.Type("<c-z><c-z><c-z>");
  EXPECT_FALSE(f.Session().Edits().Modified());
}

TEST(LayoutSession, ALassoSelectsTheControlsItCoversAndShiftKeepsTheSelection) {
  SessionFixture f("allkinds.scp");
  // From dialog cell 1,5 to 39,9: the check boxes and the radio buttons.
  f.Type("<press:6,8><drag:30,10><drag:43,12>");
  EXPECT_TRUE(f.Session().View().lasso);
  f.Type("<release:43,12>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, (std::vector<std::size_t>{4, 5}));
  EXPECT_FALSE(f.Session().View().lasso);
  // Shift: the button is added to them.
  f.Type("<s-press:28,18><drag:40,21><release:40,21>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, (std::vector<std::size_t>{4, 5, 10}));
  EXPECT_FALSE(f.Session().Edits().Modified());
}

TEST(LayoutSession, CtrlZDuringADragEndsTheDragAndUndoesItWhole) {
  SessionFixture f("allkinds.scp");
  f.Type("<tab><tab><tab><press:10,6><drag:11,6><drag:12,6><c-z>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(2)), BoundsOf(f.Original(2)));
  // The rest of the drag does nothing, and leaves nothing to undo.
  f.Type("<drag:14,7><release:14,7>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(2)), BoundsOf(f.Original(2)));
  EXPECT_FALSE(f.Session().Edits().CanUndo());
  f.Type("<c-y>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(2)), (CellRect{4, 3, 15, 4}));
}

TEST(LayoutSession, CountsStepsAndJumpsMoveAndTheSizeModeResizes) {
  const struct {
    const char* keys;
    CellRect button;
  } cases[] = {
      {"<c-right>", {29, 16, 39, 18}},
      {"3<left>12<right>", {33, 16, 43, 18}},
      // The right side meets the radio buttons' right edge (38) first.
      {"<c-right><end><left>", {28, 16, 38, 18}},
      // Up: the top meets the memo's bottom (15).
      {"<end><up>", {24, 15, 34, 17}},
      {"<f8><right>2<down><esc><right>", {25, 16, 36, 20}},
      {"<f8><end><right>", {24, 16, 38, 18}},  // to the radio buttons' right edge
      {"<s-left>4<s-left>", {24, 16, 29, 18}},
      {"<f8><c-left><c-left>", {24, 16, 29, 18}},  // never under one cell
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    SessionFixture f("allkinds.scp");
    f.Type("<s-tab>");
    f.Type(c.keys);
    EXPECT_EQ(BoundsOf(f.Doc().Control(10)), c.button);
  }
}

TEST(LayoutSession, SpaceKeepsTheSelectionAndTheFirstPickedIsThePrimary) {
  SessionFixture f("allkinds.scp");
  // The radio buttons, then Space, Shift-Tab to the check boxes, Space.
  SessionRun run = f.Type("<tab><tab><tab><tab><tab><tab><space><s-tab><space>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, (std::vector<std::size_t>{5, 4}));
  // The primary's handles are solid, the other's crosses.
  EXPECT_EQ(run.picture.At(5 + 21, 3 + 5).glyph, U'\u25A0');
  EXPECT_EQ(run.picture.At(5 + 1, 3 + 5).glyph, U'+');
  run = f.Type("<a-left>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(4)), (CellRect{22, 6, 40, 9}));
  EXPECT_EQ(BoundsOf(f.Doc().Control(5)), BoundsOf(f.Original(5)));
  // Space again takes the one under the cursor out.
  f.Type("<space><esc><tab>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, (std::vector<std::size_t>{6}));
}

TEST(LayoutSession, TheFormatMenuListsEveryCommandAndSaysWhyOneCannotAct) {
  SessionFixture f("allkinds.scp");
  // In the property panel's place.
  SessionRun run = f.Type("<f7>");
  for (std::size_t i = 0; i < dlg::FormatCommands().size(); ++i) {
    EXPECT_EQ(run.picture.RowText(kPanels.properties.top + 1 + static_cast<int>(i),
                                  kPanels.properties.left + 1),
              std::string(dlg::FormatCommands()[i].name));
  }
  run = f.Type("<ret>");
  EXPECT_EQ(run.picture.RowText(39).find(" Select two or more controls"), 0u);
  // Centre in the dialog across: the seventh; on the button alone.
  f.Type("<s-tab><f7><down><down><down><down><down><down><ret>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(10)), (CellRect{25, 16, 35, 18}));
  // The menu opens where it was left; Home and End go to its ends: four up
  // from the end is Space evenly across, one down from the top Align right
  // edges, each refused for the button alone with its own reason.
  run = f.Type("<f7><end><up><up><up><up><ret>");
  EXPECT_EQ(run.picture.RowText(39).find(" Select three or more controls to space."), 0u);
  run = f.Type("<f7><home><down><ret>");
  EXPECT_EQ(run.picture.RowText(39).find(" Select two or more controls"), 0u);
}

TEST(LayoutSession, ElevenControlsAddedToANewDialogAllLieInsideIt) {
  SessionFixture f("");
  for (int i = 0; i < 11; ++i) f.Type("<ins><ret>");
  ASSERT_EQ(f.Doc().Size(), 11u);
  const CellRect interior = dlg::InteriorOf(f.Doc().Dialog());
  for (std::size_t i = 0; i < 11; ++i) {
    const CellRect b = BoundsOf(f.Doc().Control(i));
    EXPECT_TRUE(b.left >= interior.left && b.top >= interior.top && b.right <= interior.right &&
                b.bottom <= interior.bottom)
        << i;
    for (std::size_t k = 0; k < i; ++k) {
      const CellRect o = BoundsOf(f.Doc().Control(k));
      EXPECT_FALSE(b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom)
          << i << " on " << k;
    }
  }
  // The first below the selection, while there is room.
  EXPECT_EQ(BoundsOf(f.Doc().Control(1)), (CellRect{2, 3, 12, 5}));
  EXPECT_TRUE(f.Session().Edits().Problems().empty());
}

TEST(LayoutSession, AControlOutsideTheInteriorIsDrawnMarkedAndCanBeClicked) {
  SessionFixture f("allkinds.scp");
  // The button moved 10 rows down: rows 26 and 27 of the dialog, past its
  // bottom (19 rows); on the screen rows 28 and 29, columns 29 to 38.
  f.Type("<s-tab>10<down><tab>");
  const SessionRun run = f.Type("");
  EXPECT_EQ(run.picture.RowText(29, 28).substr(0, 10), "!   OK    ");
  EXPECT_EQ(run.picture.At(38, 29).glyph, U'\u2584');
  f.Type("<press:33,29><release:33,29>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, std::vector<std::size_t>{10});
  // A second one, the static text four columns left, over the frame: each
  // is drawn as itself.
  const SessionRun two = f.Type("<tab><tab>4<left>");
  EXPECT_EQ(two.picture.RowText(4).find("Fill in every field."), 3u);
  EXPECT_EQ(two.picture.RowText(29, 28).substr(0, 10), "!   OK    ");
}

TEST(LayoutSession, MarksStandBesideTheTextsTheyWouldCover) {
  SessionFixture f("allkinds.scp");
  // The static text's tab-order badge stands before it, not on its F.
  SessionRun run = f.Type("<f2>");
  EXPECT_EQ(run.picture.RowText(4).find("\u25511Fill in every field."), 5u);
  // A handle over another control's text shows by colour alone: the label
  // moved to 10,2 under the static text, its top right handle at dialog
  // cell 21,1, the "." of "Fill in every field.".
  f.Type("<esc><tab><tab><tab>8<right><up>");
  run = f.Type("");
  EXPECT_EQ(run.picture.At(5 + 21, 3 + 1).glyph, U'.');
  EXPECT_EQ(run.picture.At(5 + 21, 3 + 1).attr, 0x4E);
  EXPECT_EQ(run.picture.At(5 + 9, 3 + 1).glyph, U'\u25A0');  // a blank: the handle itself
}

TEST(LayoutSession, LinkModeDrawsEachLinkToTheControlItNames) {
  SessionFixture f("allkinds.scp");
  // The label (2,3 to 13,4) names the input line (14,3 to 24,4): a dot in
  // the cell between, the arrow's head on the input line's first cell.
  const SessionRun run = f.Type("<tab><tab><tab><f3>");
  EXPECT_EQ(run.picture.At(5 + 13, 3 + 3).glyph, U'\u00B7');
  EXPECT_EQ(run.picture.At(5 + 14, 3 + 3).glyph, U'\u25BA');
  // The list box (2,10 to 20,15) names the scroll bar beside it (20,10):
  // the head there shows by colour, over the bar's arrow.
  EXPECT_EQ(run.picture.At(5 + 20, 3 + 10).glyph, U'\u25B2');
  EXPECT_EQ(run.picture.At(5 + 20, 3 + 10).attr, 0x0E);
}

TEST(LayoutSession, WithoutColourEveryKindShowsAndHotKeysAreUnderlined) {
  SessionFixture f("allkinds.scp");
  f.Session().DrawWithoutColour(true);
  const SessionRun run = f.Type("");
  // The label's hot key A at dialog cell 3,3.
  EXPECT_TRUE(run.picture.At(5 + 3, 3 + 3).style & dlg::kUnderlineCell);
  EXPECT_FALSE(run.picture.At(5 + 4, 3 + 3).style & dlg::kUnderlineCell);
  // The button's K: "OK" on its face of 9 columns from column 28.
  EXPECT_TRUE(run.picture.At(5 + 28, 3 + 16).style & dlg::kUnderlineCell);
  EXPECT_FALSE(run.picture.At(5 + 27, 3 + 16).style & dlg::kUnderlineCell);
}

TEST(LayoutSession, AfterTheTerminalGrowsTheWholeDialogShowsAgain) {
  SessionFixture f("allkinds.scp");
  // On 80 columns the surface is 54 wide: the memo's right end scrolls it.
  f.Type("<s-tab><s-tab>", 80, 25);
  EXPECT_GT(f.Session().View().surfaceX, 0);
  f.Type("<resize:120,40>", 80, 25);
  EXPECT_EQ(f.Session().View().surfaceX, 0);
  EXPECT_EQ(f.Session().View().surfaceY, 0);
  // Ctrl-L centres on the selection.
  f.Type("<c-l>", 120, 40);
  EXPECT_EQ(f.Session().View().surfaceX, (5 + 23 + 5 + 58 - 80) / 2);
}

TEST(LayoutSession, TheObjectListPagesAndFindsOnADialogOfTwoThousand) {
  dlg::Editor editor;
  editor.SetBounds(dlg::kDialogIndex, {0, 0, 250, 100});
  for (int i = 0; i < 2000; ++i) editor.Add(dlg::kButtonKind, 1 + 10 * (i % 24), 1 + (i / 24));
  editor.Select({});
  dlg::EditSession session("T.SCP", std::move(editor), {}, NoSave);
  // A screen is the rows below the list's header but one, which stays in
  // sight.
  const auto page = static_cast<std::size_t>(kPanels.objects.Height() - 2);
  TypeInto(session, "<f6><pgdn><pgdn><pgdn>");
  EXPECT_EQ(session.View().objectRow, 3 * page);
  SessionRun run = TypeInto(session, "<end>");
  EXPECT_EQ(session.View().objectRow, 2000u);
  EXPECT_EQ(run.picture.RowText(kPanels.objects.bottom - 1, kPanels.objects.left).substr(0, 13),
            "2000\u25BAbutton");
  // The header counts the rows out of sight: the dialog's and the first
  // 1990 controls' above the last ten, none below.
  EXPECT_TRUE(
      run.picture.RowText(kPanels.objects.top, kPanels.objects.left).ends_with(" \u25B21991"));
  TypeInto(session, "<home>");
  EXPECT_EQ(session.View().objectRow, 0u);
  // A name typed: Button1500 is the 1500th control.
  TypeInto(session, "button15");
  EXPECT_EQ(session.View().objectRow, 15u);
  TypeInto(session, "00<space><ret>");
  EXPECT_EQ(session.Edits().Selected().controls, std::vector<std::size_t>{1499});
  EXPECT_EQ(session.View().focus, dlg::Focus::kSurface);
  // The wheel over the list gives it the keys and moves three rows a turn.
  TypeInto(session, "<wheel-down:80,5><wheel-down:80,5>");
  EXPECT_EQ(session.View().focus, dlg::Focus::kObjects);
  EXPECT_EQ(session.View().objectRow, 1506u);
}

TEST(LayoutSession, TheProblemsListPagesWrapsAndCtrlNGoesFromProblemToProblem) {
  dlg::Editor editor;
  for (int i = 0; i < 60; ++i) editor.Add(dlg::kButtonKind, 2, 2);  // all on each other
  editor.Select({});
  dlg::EditSession session("T.SCP", std::move(editor), {}, NoSave);
  const std::size_t count = session.Edits().Problems().size();
  ASSERT_GT(count, 40u);
  const std::string header = "Problems (" + std::to_string(count) + ")";
  auto headerOf = [](const SessionRun& run) {
    return run.picture.RowText(kPanels.problems.top, kPanels.problems.left);
  };
  // At the end the header says that problems lie above, none below; at the
  // top the other way round.
  SessionRun ends = TypeInto(session, "<f5><end>");
  EXPECT_EQ(session.View().problemRow, count - 1);
  EXPECT_TRUE(headerOf(ends).starts_with(" " + header)) << headerOf(ends);
  EXPECT_NE(headerOf(ends).find("\u25B2"), std::string::npos) << headerOf(ends);
  EXPECT_EQ(headerOf(ends).find("\u25BC"), std::string::npos) << headerOf(ends);
  TypeInto(session, "<home><pgdn>");
  EXPECT_GT(session.View().problemRow, 0u);
  // Whole: the panel of 26 columns shows each problem on as many rows as
  // it takes.
  const SessionRun run = TypeInto(session, "<home>");
  EXPECT_EQ(headerOf(run).find("\u25B2"), std::string::npos) << headerOf(run);
  EXPECT_NE(headerOf(run).find("\u25BC"), std::string::npos) << headerOf(run);
  const std::string first = session.Edits().Problems()[0].text;
  ASSERT_GT(first.size(), 26u);
  const std::string one = run.picture.RowText(kPanels.problems.top + 1, kPanels.problems.left);
  const std::string two = run.picture.RowText(kPanels.problems.top + 2, kPanels.problems.left);
  EXPECT_EQ(one + " " + two, first.substr(0, one.size() + 1 + two.size()));
  TypeInto(session, "<esc><c-n>");
  const auto& problems = session.Edits().Problems();
  EXPECT_EQ(session.Edits().Selected().controls, std::vector<std::size_t>{problems[0].control});
  TypeInto(session, "<c-n>");
  EXPECT_EQ(session.View().problemRow, 1u);
  EXPECT_EQ(session.Edits().Selected().controls, std::vector<std::size_t>{problems[1].control});
}

}  // namespace
}  // namespace dlgtest
