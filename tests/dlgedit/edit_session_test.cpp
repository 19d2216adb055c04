#include "dlgedit/edit_session.h"

#include <gtest/gtest.h>

#include <random>

#include "designer/item_equality.h"
#include "dlgedit/key_table.h"
#include "tests/dlgedit/session_fixture.h"
#include "tests/support/cell_rect_print.h"

namespace dlgtest {
namespace {

using dlg::BoundsOf;
using dlg::CellRect;

// allkinds.scp in creation order: 0 static text, 1 input line, 2 label,
// 3 history, 4 check boxes, 5 radio buttons, 6 multi-state boxes, 7 scroll
// bar, 8 list box, 9 memo, 10 button. The label is at 2,3 to 13,4 of the
// dialog, which is at 5,2 to 65,21 of the screen. On a 100 by 40 screen the
// surface starts at the second row, so a dialog cell (c, r) is the screen
// cell (5 + c, 1 + 2 + r).
constexpr std::size_t kLabel = 2;

TEST(EditSession, TabWalksTheCreationOrderFromTheDialog) {
  SessionFixture f("allkinds.scp");
  EXPECT_TRUE(f.Session().Edits().Selected().IsDialog());
  f.Type("<tab>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, std::vector<std::size_t>{0});
  f.Type("<tab><tab>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, std::vector<std::size_t>{kLabel});
  f.Type("<s-tab><s-tab><s-tab>");
  EXPECT_TRUE(f.Session().Edits().Selected().IsDialog());
  f.Type("<s-tab>");
  EXPECT_EQ(f.Session().Edits().Selected().controls, std::vector<std::size_t>{10});
}

TEST(EditSession, ArrowsMoveShiftArrowsResizeAndTheMouseDragsInOneStep) {
  SessionFixture f("allkinds.scp");
  f.Type("<tab><tab><tab><right><right>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(kLabel)), (CellRect{4, 3, 15, 4}));
  f.Type("<s-right><s-down><s-left>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(kLabel)), (CellRect{4, 3, 15, 5}));
  f.Type("<c-z><c-z><c-z>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(kLabel)), (CellRect{4, 3, 15, 4}));
  // Column 5 of row 3 is the label's (screen 10, 6); two rows down in two
  // moves of the mouse, then let go.
  f.Type("<press:10,6><drag:10,7><drag:10,8><release:10,8>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(kLabel)), (CellRect{4, 5, 15, 6}));
  f.Type("<c-z>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(kLabel)), (CellRect{4, 3, 15, 4}));
  f.Type("<c-y>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(kLabel)), (CellRect{4, 5, 15, 6}));
}

TEST(EditSession, TheMouseSelectsAddsAndResizesByTheCornerHandle) {
  SessionFixture f("allkinds.scp");
  f.Type("<press:10,6><release:10,6>");  // the label
  EXPECT_EQ(f.Session().Edits().Selected().controls, std::vector<std::size_t>{kLabel});
  f.Type("<s-press:20,6>");  // column 15: the input line
  EXPECT_EQ(f.Session().Edits().Selected().controls, (std::vector<std::size_t>{kLabel, 1}));
  f.Type("<s-press:10,6>");  // Shift-click again takes it out
  EXPECT_EQ(f.Session().Edits().Selected().controls, std::vector<std::size_t>{1});
  // The handle outside the input line's bottom right corner: dialog cell
  // (24, 4), screen (29, 7); dragged two right and one down.
  f.Type("<press:29,7><drag:31,8><release:31,8>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(1)), (CellRect{14, 3, 26, 5}));
  // The handle outside its top left corner, dialog cell (13, 2), screen
  // (18, 5): one left and past the bottom edge, which keeps one row.
  f.Type("<press:18,5><drag:17,5><drag:17,12><release:17,12>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(1)), (CellRect{13, 4, 26, 5}));
  f.Type("<c-z>");
  EXPECT_EQ(BoundsOf(f.Doc().Control(1)), (CellRect{14, 3, 26, 5}));
  // A click on the dialog's interior selects the dialog.
  f.Type("<press:60,20><release:60,20>");
  EXPECT_TRUE(f.Session().Edits().Selected().IsDialog());
}

TEST(EditSession, QuitAsksOnlyWithUnsavedChanges) {
  const struct {
    const char* keys;
    bool finished;
    std::size_t saves;
    const char* status;
  } cases[] = {
      {"<c-q>", true, 0, ""},
      {"<tab><right><c-q>", false, 0, "Save changes? (y/n, Esc to go back)"},
      {"<tab><right><c-q>x", false, 0, "Save changes? (y/n, Esc to go back)"},
      {"<tab><right><c-q><esc>", false, 0, ""},
      {"<tab><right><c-q>n", true, 0, "Save changes? (y/n, Esc to go back)"},
      {"<tab><right><c-q>y", true, 1, "Saved "},
      {"<tab><right><left><c-q>", false, 0, "Save changes? (y/n, Esc to go back)"},
      {"<tab><right><c-z><c-q>", true, 0, ""},  // undone back to the saved state
      {"<tab><right><c-s><c-q>", true, 1, ""},
  };
  for (const auto& c : cases) {
    SessionFixture f("allkinds.scp");
    const SessionRun run = f.Type(c.keys);
    EXPECT_EQ(run.finished, c.finished) << c.keys;
    EXPECT_EQ(f.Saves().size(), c.saves) << c.keys;
    EXPECT_TRUE(f.Session().View().status.starts_with(c.status))
        << c.keys << ": " << f.Session().View().status;
  }
}

TEST(EditSession, SaveAlwaysWritesAndAsksOnlyWhenTheFileChangedOnDisk) {
  SessionFixture f("allkinds.scp");
  f.Type("<c-s>");
  ASSERT_EQ(f.Saves(), std::vector<std::string>{f.FileName()});
  EXPECT_EQ(f.Session().View().status, "Saved " + f.FileName() + ".");
  f.Type("<c-s>");
  EXPECT_EQ(f.Saves().size(), 2u);

  WriteFileBytes(f.FileName(), "someone else's\r\n");
  f.Type("<c-s>");
  EXPECT_EQ(f.Saves().size(), 2u);
  EXPECT_EQ(f.Session().View().status,
            f.FileName() + " changed on disk since it was opened; overwrite? y/n");
  f.Type("n");
  EXPECT_EQ(f.Saves().size(), 2u);
  EXPECT_EQ(ReadFileBytes(f.FileName()), "someone else's\r\n");
  f.Type("<c-s>y");
  EXPECT_EQ(f.Saves().size(), 3u);
}

TEST(EditSession, AFailedSaveKeepsTheChangesAndTheSession) {
  SessionFixture f("allkinds.scp");
  f.FailNextSave("No room left on the device");
  const SessionRun run = f.Type("<tab><right><c-q>y");
  EXPECT_FALSE(run.finished);
  EXPECT_TRUE(f.Session().Modified());
  EXPECT_EQ(f.Session().View().status, "Not saved: No room left on the device");
}

TEST(EditSession, TheWidgetBoxAddsEachKindAndDeleteTakesItAway) {
  SessionFixture f("");
  EXPECT_EQ(f.Doc().Size(), 0u);
  std::string keys;
  for (int kind = 1; kind <= 13; ++kind) {
    keys += "<ins>";
    for (int down = 1; down < kind; ++down) keys += "<down>";
    keys += "<ret>";
  }
  f.Type(keys);
  ASSERT_EQ(f.Doc().Size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(f.Doc().Control(i).kind, i + 1);
  EXPECT_EQ(f.Session().Edits().Selected().controls, std::vector<std::size_t>{12});
  f.Type("<del>");
  EXPECT_EQ(f.Doc().Size(), 12u);
  f.Type("<ins><esc>");
  EXPECT_EQ(f.Doc().Size(), 12u);
}

TEST(EditSession, ThePropertyPanelSetsTypedFieldsAndRefusesWhatTheFieldCannotHold) {
  SessionFixture f("allkinds.scp");
  // The label: its name, its own fields, then the common ones.
  f.Type("<tab><tab><tab><ret>");
  ASSERT_EQ(f.Session().View().focus, dlg::Focus::kProperties);
  const auto& form = f.Session().Panel().Rows();
  std::size_t textRow = 0;
  std::size_t leftRow = 0;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i].name == "text") textRow = i;
    if (form[i].name == "left") leftRow = i;
  }
  ASSERT_EQ(form[textRow].value, "~A~ge");
  std::string down;
  for (std::size_t i = 0; i < leftRow; ++i) down += "<down>";
  f.Type(down + "<ret><backspace>40000<ret>");  // "2" taken away first
  EXPECT_EQ(f.Session().View().status, "left: the number must lie from -32768 to 32767");
  EXPECT_EQ(f.Doc().Control(kLabel).left, 2);
  f.Type("<backspace><backspace><backspace><backspace><backspace>7<ret>");
  EXPECT_EQ(f.Doc().Control(kLabel).left, 7);

  std::string toText = "<home>";
  for (std::size_t i = 0; i < textRow; ++i) toText += "<down>";
  // U+00E9 is byte 130 of the display's character set; the euro sign has
  // no place in it.
  f.Type(toText + "<ret><backspace><backspace><backspace><backspace><backspace>\u20AC<ret>");
  EXPECT_EQ(f.Session().View().status,
            "text: '\u20AC' has no place in the display's character set");
  EXPECT_EQ(f.Doc().Control(kLabel).As<dlg::LabelFields>().text.View(), "~A~ge");
  f.Type("<backspace>Caf\u00E9<ret>");
  EXPECT_EQ(f.Doc().Control(kLabel).As<dlg::LabelFields>().text.View(), "Caf\x82");
  // One undo step per field set.
  f.Type("<esc><c-z>");
  EXPECT_EQ(f.Doc().Control(kLabel).As<dlg::LabelFields>().text.View(), "~A~ge");
  EXPECT_EQ(f.Doc().Control(kLabel).left, 7);
}

TEST(EditSession, AClustersItemsAreAListWhoseCountFollows) {
  SessionFixture f("allkinds.scp");
  f.Type("<tab><tab><tab><tab><tab><ret>");  // the check boxes, index 4
  const auto& form = f.Session().Panel().Rows();
  std::size_t row = 0;
  while (row < form.size() && form[row].name != "items") ++row;
  ASSERT_LT(row, form.size());
  EXPECT_EQ(form[row].value, "~B~old | ~I~talic | ~U~nderline");
  std::string keys;
  for (std::size_t i = 0; i < row; ++i) keys += "<down>";
  // Italic edited, Bold removed, an item added after Underline, then moved
  // up before it.
  f.Type(keys + "<ret><down><ret><end> type<ret><up><del><down><ins>~O~ther<ret>-");
  const auto texts = [&] {
    std::vector<std::string> all;
    for (const auto text : f.Doc().Control(4).As<dlg::ClusterFields>().items) {
      all.emplace_back(text.View());
    }
    return all;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"~I~talic type", "~O~ther", "~U~nderline"}));
  EXPECT_EQ(f.Doc().Control(4).As<dlg::ClusterFields>().itemCount, 3);
  // Each change of the list is one step.
  f.Type("<esc><esc><c-z>");
  EXPECT_EQ(texts(), (std::vector<std::string>{"~I~talic type", "~U~nderline", "~O~ther"}));
  f.Type("<c-z><c-z><c-z>");
  EXPECT_EQ(texts(), (std::vector<std::string>{"~B~old", "~I~talic", "~U~nderline"}));
}

TEST(EditSession, TabOrderModeSetsTheOrderFromTheControlChosen) {
  SessionFixture f("");
  f.Type("<ins><ret><ins><ret><ins><ret>");  // three buttons
  const std::string first(f.Doc().Control(0).varName.View());
  const std::string second(f.Doc().Control(1).varName.View());
  const std::string third(f.Doc().Control(2).varName.View());
  // Picked in turn: the third, then the first; the second is left last.
  f.Type("<f2><ret>");  // the third is selected after adding it
  f.Type("<tab><ret>");
  EXPECT_EQ(f.Doc().Control(0).varName.View(), third);
  EXPECT_EQ(f.Doc().Control(1).varName.View(), first);
  EXPECT_EQ(f.Doc().Control(2).varName.View(), second);
  EXPECT_EQ(f.Session().View().mode, dlg::EditMode::kNormal);  // all placed

  // Starting after the first (picked in the object list, whose rows start
  // at row 2 of column 74 with the dialog): the last one picked comes second.
  f.Type("<f2><press:80,3>s<press:80,5><ret>");
  EXPECT_EQ(f.Doc().Control(0).varName.View(), third);
  EXPECT_EQ(f.Doc().Control(1).varName.View(), second);
  EXPECT_EQ(f.Doc().Control(2).varName.View(), first);
  EXPECT_EQ(f.Session().View().mode, dlg::EditMode::kNormal);
}

TEST(EditSession, LinkModeSetsWhatALabelNames) {
  SessionFixture f("allkinds.scp");
  f.Type("<tab><tab><tab><f3>");  // the label
  ASSERT_EQ(f.Session().View().mode, dlg::EditMode::kLinks);
  f.Type("<tab><tab><tab><tab><tab><ret>");  // the scroll bar, index 7
  EXPECT_EQ(f.Doc().Control(kLabel).As<dlg::LabelFields>().linkName.View(),
            f.Doc().Control(7).varName.View());
  EXPECT_EQ(f.Session().View().mode, dlg::EditMode::kNormal);
  f.Type("<tab><f3>");  // the history may link, the static text not
  f.Type("<esc><s-tab><s-tab><s-tab><f3>");
  EXPECT_EQ(f.Session().View().mode, dlg::EditMode::kNormal);
  EXPECT_EQ(f.Session().View().status, "Link mode: select one label, history or list box first.");
}

TEST(EditSession, TheProblemsListIsReadInFullAndLeadsToItsControl) {
  SessionFixture f("unsupp.scp");  // kinds 3 and 7: controls 1 and 2
  ASSERT_EQ(f.Session().Edits().Problems().size(), 2u);
  SessionRun run = f.Type("<f5><down>");
  EXPECT_EQ(run.picture.RowText(39), " " + f.Session().Edits().Problems()[1].text);
  f.Type("<ret>");
  EXPECT_EQ(f.Session().View().focus, dlg::Focus::kSurface);
  EXPECT_EQ(f.Session().Edits().Selected().controls,
            std::vector<std::size_t>{f.Session().Edits().Problems()[1].control});
}

TEST(EditSession, HelpListsEveryKeyOfTheTableTheEditorReads) {
  SessionFixture f("allkinds.scp");
  const SessionRun run = f.Type("<f1>", 100, 200);
  EXPECT_EQ(run.picture.RowText(1).substr(0, 18), " Keys (Esc closes)");
  std::string shown;
  for (int y = 2; y < 199; ++y) {
    shown += '\n';
    shown += run.picture.RowText(y);
  }
  for (const dlg::KeyBinding& binding : dlg::KeyBindings()) {
    std::string key(binding.key);
    key.resize(12, ' ');
    EXPECT_NE(shown.find("\n  " + key + std::string(binding.help)), std::string::npos)
        << binding.key;
  }
  for (const dlg::KeyPlace place :
       {dlg::KeyPlace::kSurface, dlg::KeyPlace::kForm, dlg::KeyPlace::kQuestion}) {
    EXPECT_NE(shown.find("\n " + std::string(dlg::PlaceTitle(place)) + ":"), std::string::npos)
        << dlg::PlaceTitle(place);
  }
  EXPECT_EQ(f.Type("<esc>").picture.RowText(1).find("Keys"), std::string::npos);
  // Paged to the end, the last screen is full: the list's last line on the
  // surface's last row (38 of 40), none of it scrolled into blanks.
  SessionFixture paged("allkinds.scp");
  const SessionRun end = paged.Type("<f1><pgdn><pgdn><pgdn><pgdn><pgdn><pgdn><pgdn><down>");
  EXPECT_EQ(end.picture.RowText(38).find("  covers, the wheel scrolls the lists and the surface."),
            0u);
  EXPECT_EQ(paged.Type("<home><end>").picture.RowText(38), end.picture.RowText(38));
  EXPECT_EQ(paged.Type("<home>").picture.RowText(2).find(" On the design surface:"), 0u);
  // F1 closes the list it opened; F4 there goes on to the source.
  EXPECT_EQ(f.Type("<f1><f1>").picture.RowText(1).find("Keys"), std::string::npos);
  EXPECT_EQ(f.Type("<f1><f4>").picture.RowText(1).find(" Generated source"), 0u);
}

TEST(EditSession, ASmallScreenGetsAMessageAndAResizeBringsTheEditorBack) {
  SessionFixture f("allkinds.scp");
  SessionRun run = f.Type("<tab><right>", 79, 25);
  EXPECT_EQ(run.picture.RowText(0),
            "dlgedit needs a terminal of at least 80x25; this one is 79x25.");
  EXPECT_EQ(BoundsOf(f.Doc().Control(0)), BoundsOf(f.Original(0)));  // keys do nothing
  run = f.Type("<resize:80,25>", 79, 25);
  EXPECT_EQ(run.picture.Columns(), 80);
  EXPECT_EQ(run.picture.RowText(0), " dlgedit  " + f.FileName());
  // The keys' hint gives its last ones to the dialog's place.
  EXPECT_EQ(run.picture.RowText(24), " F1 keys  Tab next  Ins add  Enter properties" +
                                         std::string(10, ' ') + "dialog at 5,2 size 60x19");
}

TEST(EditSession, ThePictureShowsTheObjectsTheChangeAndTheSource) {
  SessionFixture f("allkinds.scp");
  SessionRun run = f.Type("<tab><tab><right>");
  // 100 columns: a side column of 26 from column 74.
  EXPECT_EQ(run.picture.RowText(0), " dlgedit  " + f.FileName() + "  (changed)");
  // 10 of the 12 rows shown: two more below.
  EXPECT_EQ(run.picture.RowText(1, 74), " Objects" + std::string(15, ' ') + "\u25BC2");
  EXPECT_EQ(run.picture.RowText(2, 74), "    dialog        Dialog");
  EXPECT_EQ(run.picture.RowText(4, 74), "  2 input line    AgeLine");
  EXPECT_TRUE(run.picture.At(74, 4).style & dlg::kReverseCell);
  EXPECT_FALSE(run.picture.At(74, 3).style & dlg::kReverseCell);
  // The input line's handles sit outside its corners: dialog cells (14, 3)
  // to (25, 4) after the move, screen (5 + 14, 3 + 3) and so on.
  EXPECT_EQ(run.picture.At(5 + 14, 3 + 3 - 1).glyph, U'\u25A0');
  EXPECT_EQ(run.picture.At(5 + 25, 3 + 4).glyph, U'\u25A0');

  // The source opens at the selected input line's statements, a blank line
  // above them, and follows the selection (Tab stays in the source).
  run = f.Type("<f4>");
  EXPECT_EQ(run.picture.RowText(1).substr(0, 29), " Generated source (F4 closes)");
  EXPECT_EQ(run.picture.RowText(2).substr(0, 74), std::string(74, ' '));
  EXPECT_EQ(run.picture.RowText(3).substr(0, 22), "R.A.x := 15 * Charlen;");
  run = f.Type("<tab>");
  EXPECT_EQ(run.picture.RowText(1).substr(0, 29), " Generated source (F4 closes)");
  EXPECT_EQ(run.picture.RowText(3).substr(0, 24), "  R.A.x := 2 * Charlen; ");
  run = f.Type("<home>");
  bool found = false;
  for (int y = 2; y < 39; ++y) {
    found = found || run.picture.RowText(y).find("function MakeEveryKindDialog") == 0;
  }
  EXPECT_TRUE(found);
}

TEST(EditSession, ARecoveryFileIsWrittenOnlyForUnsavedChangesAndOfferedOnOpen) {
  SessionFixture f("allkinds.scp");
  EXPECT_TRUE(f.Session().WriteRecovery());
  EXPECT_TRUE(f.Rescues().empty());
  f.Type("<tab><right>");
  EXPECT_TRUE(f.Session().WriteRecovery());
  ASSERT_EQ(f.Rescues().size(), 1u);
  EXPECT_EQ(f.Rescues()[0].name, f.FileName() + ".rescue");
  EXPECT_TRUE(f.Saves().empty());

  SessionFixture g("allkinds.scp");
  dlg::FoundRescue found;
  found.outcome = dlg::FoundRescue::Outcome::kOffered;
  found.editor = dlg::Editor(f.Session().Script());
  g.Session().OfferRescue(g.FileName() + ".rescue", std::move(found));
  EXPECT_EQ(g.Session().View().status,
            "Unsaved changes were kept in " + g.FileName() + ".rescue. Open them? y/n");
  g.Type("<tab>y");  // nothing but the answer counts
  EXPECT_EQ(g.Doc().Control(0).left, g.Original(0).left + 1);
  EXPECT_EQ(g.Session().Script().dialogItem.left, g.Original(dlg::kDialogIndex).left);
  EXPECT_EQ((*g.Session().Script().controlItems.begin()).left, g.Original(0).left + 1);
  EXPECT_TRUE(g.Session().Modified());
  EXPECT_FALSE(g.Type("<c-q>").finished);
}

// Whatever is typed or clicked, in any panel or mode and on any screen
// size, the session stays sound, and undoing every step brings back the
// script as it was opened.
TEST(EditSession, RandomSessionsUndoBackToTheScriptOpened) {
  std::vector<std::string> words;
  for (const dlg::KeyBinding& binding : dlg::KeyBindings()) words.emplace_back(binding.key);
  for (const char* extra : {"<ret>", "<esc>", "<backspace>", "<down>", "<up>", "y", "n", "s", "7",
                            "-", "\u00E9", "<f4>", "<home>"}) {
    words.emplace_back(extra);
  }
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SessionFixture f("allkinds.scp");
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string keys;
    for (int i = 0; i < 300; ++i) {
      switch (pick(8)) {
        case 0:
          keys += "<press:" + std::to_string(pick(100)) + "," + std::to_string(pick(40)) + ">";
          break;
        case 1:
          keys += "<drag:" + std::to_string(pick(100)) + "," + std::to_string(pick(40)) + ">";
          break;
        case 2:
          keys += "<release:" + std::to_string(pick(100)) + "," + std::to_string(pick(40)) + ">";
          break;
        default: keys += words[static_cast<std::size_t>(pick(static_cast<int>(words.size())))];
      }
      if (pick(100) == 0) keys += "<resize:" + std::to_string(60 + pick(60)) + ",30>";
    }
    keys += "<release:0,0><resize:100,40>";
    if (f.Type(keys).finished) continue;  // quit on the way: nothing more to undo here
    dlg::Editor& editor = const_cast<dlg::Editor&>(f.Session().Edits());
    while (editor.Undo()) {
    }
    ASSERT_EQ(f.Doc().Size(), 11u) << "seed " << seed;
    EXPECT_TRUE(dlg::SameItem(f.Doc().Dialog(), f.Original(dlg::kDialogIndex))) << seed;
    for (std::size_t i = 0; i < 11; ++i) {
      EXPECT_TRUE(dlg::SameItem(f.Doc().Control(i), f.Original(i))) << "seed " << seed << ", " << i;
    }
    // Back at the state opened, which is the saved one unless a save came since.
    if (f.Saves().empty()) {
      EXPECT_FALSE(f.Session().Modified()) << seed;
    }
  }
}

// In the panel Tab moves the selection (the panel following, the focus
// staying), Ins, F6 and F7 go to their places, and Del, pressed to clear a
// value, deletes nothing.
TEST(EditSession, ThePanelTakesTabAndInsButNotTheKeysThatChangeTheDialog) {
  SessionFixture f("allkinds.scp");
  f.Type("<tab><ret><tab>");
  EXPECT_EQ(f.Session().View().focus, dlg::Focus::kProperties);
  EXPECT_EQ(f.Session().Panel().Title(), "2 input line AgeLine");
  const std::size_t controls = f.Doc().Size();
  f.Type("<del><left>");
  EXPECT_EQ(f.Doc().Size(), controls);
  EXPECT_EQ(f.Doc().Control(1).left, f.Original(1).left);
  EXPECT_EQ(f.Session().View().status, "That key works on the surface: Esc goes there.");
  f.Type("<ins>");
  EXPECT_EQ(f.Session().View().focus, dlg::Focus::kWidgetBox);
  f.Type("<esc><ret><f6>");
  EXPECT_EQ(f.Session().View().focus, dlg::Focus::kObjects);
  f.Type("<esc><ret><f7>");
  EXPECT_EQ(f.Session().View().focus, dlg::Focus::kFormatMenu);
}

// A bit toggled in the flag list is undone there, the list showing it.
TEST(EditSession, AFlagListTakesUndoAndShowsTheWordUndone) {
  SessionFixture f("allkinds.scp");
  f.Type("<s-tab><ret>b<ret><down><down><space>");  // the button: bfBroadcast on
  EXPECT_EQ(f.Doc().Control(10).As<dlg::ButtonFields>().buttonFlags, 5);
  const SessionRun run = f.Type("<c-z>");
  EXPECT_EQ(f.Doc().Control(10).As<dlg::ButtonFields>().buttonFlags, 1);
  EXPECT_EQ(f.Session().Panel().Place(), dlg::KeyPlace::kFlagList);
  EXPECT_EQ(run.picture.RowText(15, 74), " [ ] bfBroadcast");
}

}  // namespace
}  // namespace dlgtest
