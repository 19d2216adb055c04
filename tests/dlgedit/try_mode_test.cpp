// Trying a dialog: the focus in creation order, hot keys, check boxes,
// radio buttons, multi-state items and input lines as the dialog's user
// meets them, and the data record that comes of it; on its own and in a
// session, whose document it never changes.
#include "dlgedit/try_mode.h"

#include <gtest/gtest.h>

#include "dlgedit/input_event.h"
#include "tests/dlgedit/session_fixture.h"

namespace dlgtest {
namespace {

// allkinds: 1 the input line Age (5 characters), 2 the label "~A~ge" for
// it, 4 check boxes Style (~B~old ~I~talic ~U~nderline), 5 radio buttons
// Alignment (~L~eft ~C~entre ~R~ight), 6 multi-state Checks (~W~rap
// ~S~pelling, three states of two bits each), 8 the list box Choices, 9 the
// memo NotesLength, 10 the button O~K~ (cmOK).
constexpr std::size_t kInput = 1;
constexpr std::size_t kStyle = 4;
constexpr std::size_t kAlignment = 5;
constexpr std::size_t kChecks = 6;
constexpr std::size_t kButton = 10;

void Type(dlg::TryMode& trial, const std::string& keys) {
  const auto events = dlg::ParseEvents(keys);
  ASSERT_TRUE(events) << keys;
  for (const dlg::InputEvent& event : *events) EXPECT_TRUE(trial.HandleKey(event.key)) << keys;
}

TEST(TryMode, TheDialogBehavesAsItsUserMeetsIt) {
  SessionFixture f("allkinds.scp");
  dlg::TryMode trial(f.Doc());
  const struct {
    const char* keys;
    std::size_t focused;
    std::size_t control;  // whose state is looked at
    std::uint32_t value;
    const char* text;
  } steps[] = {
      // The first selectable control has the focus; the line takes five.
      {"1234567", kInput, kInput, 0, "12345"},
      {"<backspace>", kInput, kInput, 0, "1234"},
      // Tab and Shift-Tab in creation order, past the label, history and
      // scroll bar, round at the ends.
      {"<tab>", kStyle, kStyle, 0, ""},
      {"<s-tab><s-tab>", kButton, kStyle, 0, ""},
      {"<tab><tab>", kStyle, kStyle, 0, ""},
      // Space toggles the item the cursor is on; the arrows move it.
      {"<space><down><space>", kStyle, kStyle, 3, ""},
      {"<space>", kStyle, kStyle, 1, ""},
      // A cluster takes no text: a letter alone is a hot key, here its own
      // item's, which it toggles.
      {"u", kStyle, kStyle, 5, ""},
      // Another control's hot key moves the focus there and picks the item.
      {"r", kAlignment, kAlignment, 2, ""},
      {"<up>", kAlignment, kAlignment, 1, ""},
      {"<right><right>", kAlignment, kAlignment, 0, ""},
      // Three states of two bits: Wrap goes 1, 2, 0; Spelling's state sits
      // two bits up.
      {"w", kChecks, kChecks, 1, ""},
      {"ws", kChecks, kChecks, 2 + (1 << 2), ""},
      {"w", kChecks, kChecks, 1 << 2, ""},
      // The label's hot key goes to the control it names; there a letter
      // is typed, and Alt+letter is still a hot key.
      {"<a-a>", kInput, kInput, 0, "1234"},
      {"k", kInput, kInput, 0, "1234k"},
      {"<a-k>", kButton, kInput, 0, "1234k"},
  };
  for (const auto& step : steps) {
    Type(trial, step.keys);
    EXPECT_EQ(trial.Focused(), step.focused) << step.keys;
    EXPECT_EQ(trial.StateOf(step.control).value, step.value) << step.keys;
    EXPECT_EQ(trial.StateOf(step.control).text, step.text) << step.keys;
  }
  EXPECT_EQ(trial.Message(), "Pressed OK (cmOK).");
  Type(trial, "<a-z>");
  EXPECT_EQ(trial.Message(), "No control has that hot key.");
  EXPECT_EQ(trial.RecordValues(),
            (std::vector<std::string>{"Age='1234k'", "Style=5", "Alignment=0", "Checks=4",
                                      "Choices=(nil,0)", "NotesLength=0"}));
  EXPECT_FALSE(trial.HandleKey(dlg::Key::Named(dlg::NamedKey::kEscape)));
}

// A click focuses what it is on, picks a cluster's item where it is drawn
// (down the rows, then in the next column) and presses a button.
TEST(TryMode, AClickFocusesAndPicks) {
  SessionFixture f("allkinds.scp");
  f.Type("<tab><tab><tab><tab><tab><tab><s-up><s-up>");  // Alignment on one row
  ASSERT_EQ(f.Doc().Control(kAlignment).bottom - f.Doc().Control(kAlignment).top, 1);
  dlg::TryMode trial(f.Doc());
  const struct {
    std::size_t control;
    int column;
    int row;
    std::size_t focused;
    std::uint32_t value;  // of Alignment
  } clicks[] = {
      {2, 0, 0, kInput, 0},                // the label takes no focus
      {kAlignment, 12, 0, kAlignment, 1},  // "( ) Left" is 4 + 6 wide: Centre
      {kAlignment, 9, 0, kAlignment, 0},
      {kAlignment, 40, 0, kAlignment, 2},  // the last column runs on
      {kButton, 3, 1, kButton, 2},
  };
  for (const auto& click : clicks) {
    trial.Click(click.control, click.column, click.row);
    EXPECT_EQ(trial.Focused(), click.focused) << click.column;
    EXPECT_EQ(trial.StateOf(kAlignment).value, click.value) << click.column;
  }
  EXPECT_EQ(trial.Message(), "Pressed OK (cmOK).");
}

TEST(TryMode, ADialogWithoutSelectableControlsHasNoFocus) {
  SessionFixture f("");
  f.Type("<ins><down><ret>");  // a static text
  dlg::TryMode trial(f.Doc());
  EXPECT_EQ(trial.Focused(), std::nullopt);
  Type(trial, "<tab>x<a-x><space>");
  EXPECT_TRUE(trial.RecordValues().empty());
}

TEST(TryMode, ASessionTriesWithoutChangingTheDocument) {
  SessionFixture f("allkinds.scp");
  // The dialog's cell (column, row) is on the screen at (column + 5, row + 3):
  // Alignment's third item, Right, is at (23, 8).
  SessionRun run = f.Type("<f9>42<tab><space><press:28,11><release:28,11>");
  EXPECT_EQ(f.Session().View().mode, dlg::EditMode::kTry);
  // The input line shows what was typed; the first check box its mark.
  bool typed = false;
  bool checked = false;
  for (int y = 0; y < run.picture.Rows(); ++y) {
    const std::string row = run.picture.RowText(y);
    typed = typed || row.find(" 42 ") != std::string::npos;
    checked = checked || row.find("[X] Bold") != std::string::npos;
  }
  EXPECT_TRUE(typed);
  EXPECT_TRUE(checked);
  run = f.Type("<esc>");
  EXPECT_EQ(f.Session().View().mode, dlg::EditMode::kNormal);
  EXPECT_EQ(f.Session().View().status,
            "Data record: Age='42' Style=1 Alignment=2 Checks=0 Choices=(nil,0) NotesLength=0");
  EXPECT_FALSE(f.Session().Modified());
  EXPECT_EQ(f.Session().Trial(), nullptr);
  f.Type("<right>");  // the keys edit again
  EXPECT_TRUE(f.Session().Modified());
}

}  // namespace
}  // namespace dlgtest
