// Layout on a terminal that sends no Shift or Alt with the arrows (a Linux
// console): the size mode resizes, a count moves, Space builds the
// selection, the format menu aligns and End jumps to the next edge.
#include <gtest/gtest.h>

#include "tests/dlgedit/tmux_pane.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

TEST(DlgeditOnALinuxConsole, ResizesAndAlignsWithoutShiftOrAlt) {
  DLGTEST_REQUIRE_TOOL(TMUX_PROGRAM, "tmux");
  TempDir dir;
  WriteFileBytes(dir / "ALLKINDS.SCP", ReadFileBytes(kExamples + "allkinds.scp"));
  TmuxPane pane(dir, "exec env TERM=linux " + std::string(DLGEDIT_PROGRAM) + " ALLKINDS");
  ASSERT_TRUE(pane.WaitFor(" dlgedit  ALLKINDS.SCP")) << pane.Screen();
  // Eleven Tabs: the button (24,16 to 34,18); F8, two columns wider.
  std::vector<std::string> tabs(11, "Tab");
  pane.Keys(tabs);
  ASSERT_TRUE(pane.WaitFor("at 24,16 size 10x2")) << pane.Screen();
  pane.Keys({"F8"});
  ASSERT_TRUE(pane.WaitFor("SIZE: the arrows resize")) << pane.Screen();
  pane.Keys({"Right", "Right", "F8"});
  ASSERT_TRUE(pane.WaitForNo("SIZE:")) << pane.Screen();
  // Three columns left, by a count.
  pane.Keys({"3", "Left"});
  ASSERT_TRUE(pane.WaitFor("at 21,16 size 12x2")) << pane.Screen();
  // Space keeps the button as the primary; six Tabs take the cursor round
  // by the dialog to the check boxes, Space adds them; F7's first command
  // aligns their left edge to the button's.
  pane.Keys({"Space"});
  ASSERT_TRUE(pane.WaitFor("Selection kept")) << pane.Screen();
  pane.Keys(std::vector<std::string>(6, "Tab"));
  pane.Keys({"Space"});
  ASSERT_TRUE(pane.WaitFor("2 controls at")) << pane.Screen();
  pane.Keys({"F7"});
  ASSERT_TRUE(pane.WaitFor("Align left edges")) << pane.Screen();
  pane.Keys({"Enter"});
  ASSERT_TRUE(pane.WaitFor("2 controls at 21,6 size 18x12")) << pane.Screen();
  // End, then Up: the box's top (6) meets the input line's bottom (4).
  pane.Keys({"End", "Up"});
  ASSERT_TRUE(pane.WaitFor("2 controls at 21,4 size 18x12")) << pane.Screen();
  pane.Keys({"C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved ALLKINDS.SCP.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  const auto saved = Lines(ReadFileBytes(dir / "ALLKINDS.SCP"));
  EXPECT_EQ(saved.at(39), "21 4 39 7\r");    // the check boxes
  EXPECT_EQ(saved.at(81), "21 14 33 16\r");  // the button
}

// A screen made smaller keeps nothing of the larger picture, not even in
// the last cell, which the editor never writes.
TEST(DlgeditOnATerminal, AScreenMadeSmallerKeepsNoCellOfTheLargerPicture) {
  DLGTEST_REQUIRE_TOOL(TMUX_PROGRAM, "tmux");
  TempDir dir;
  WriteFileBytes(dir / "ALLKINDS.SCP", ReadFileBytes(kExamples + "allkinds.scp"));
  TmuxPane pane(dir, std::string(DLGEDIT_PROGRAM) + " ALLKINDS");
  ASSERT_TRUE(pane.WaitFor("dialog at 5,2 size 60x19")) << pane.Screen();
  // At 100 by 40 the cell at 79,24 holds a letter of a field's name.
  pane.Tmux({"resize-window", "-x", "80", "-y", "25"});
  std::string last;
  for (int i = 0; i < 200 && !last.ends_with("60x19"); ++i) {
    const auto lines = Lines(pane.Screen());
    last = lines.size() >= 25 ? lines[24] : "";
    if (!last.ends_with("60x19")) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(last.ends_with("dialog at 5,2 size 60x19")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
}

// A key the terminal's description does not name comes as a sequence of
// its own: dropped whole, its digits are no count for the next arrow.
TEST(DlgeditOnATerminal, AnUnknownKeysSequenceIsNotTyped) {
  DLGTEST_REQUIRE_TOOL(TMUX_PROGRAM, "tmux");
  TempDir dir;
  WriteFileBytes(dir / "ALLKINDS.SCP", ReadFileBytes(kExamples + "allkinds.scp"));
  TmuxPane pane(dir, Editor("ALLKINDS"));
  ASSERT_TRUE(pane.WaitFor(" dlgedit  ALLKINDS.SCP")) << pane.Screen();
  pane.Keys(std::vector<std::string>(11, "Tab"));
  ASSERT_TRUE(pane.WaitFor("at 24,16 size 10x2")) << pane.Screen();
  pane.Tmux({"send-keys", "-l", "\033[99~"});
  pane.Keys({"Right"});
  ASSERT_TRUE(pane.WaitFor("at 25,16 size 10x2")) << pane.Screen();
  pane.Keys({"C-q", "n"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
}

}  // namespace
}  // namespace dlgtest
