// A control of every kind added to a new dialog: the defaults give no
// problem but the kinds the library lacks, and names stay unique.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/editor.h"
#include "tests/designer/every_kind.h"
#include "tests/support/cell_rect_print.h"

namespace dlg {
namespace {

TEST(NewControls, EveryKindComesWithNamesLinksAndBoundsAtTheCursor) {
  const Editor editor = EveryKindAdded();
  const Document& document = editor.Doc();
  ASSERT_EQ(document.Size(), 13u);
  EXPECT_EQ(document.Control(0).varName.View(), "Button1");
  EXPECT_EQ(document.Control(0).className.View(), "PButton");
  EXPECT_EQ(document.Control(3).typeName.View(), "TInputLine");
  EXPECT_EQ(BoundsOf(document.Control(3)), (CellRect{1, 4, 21, 5}));
  EXPECT_EQ(document.Control(4).As<LabelFields>().linkName.View(), "InputLine1");
  EXPECT_EQ(document.Control(5).As<HistoryFields>().linkName.View(), "InputLine1");
  EXPECT_EQ(document.Control(7).As<ClusterFields>().items.size(), 2u);
  EXPECT_EQ(document.Control(7).As<ClusterFields>().itemCount, 2u);
  EXPECT_EQ(document.Control(12).varName.View(), "ScrollBar1");

  std::vector<std::string> problems;
  for (const Problem& problem : editor.Problems()) problems.push_back(problem.text);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "control 3 ColourText1: the target library does not offer its kind (3, "
                          "coloured static text)",
                          "control 7 NumberDial1: the target library does not offer its kind (7, "
                          "numeric control)"}));
}

TEST(NewControls, NamesStayUniqueAsMoreOfAKindAreAdded) {
  Editor editor;
  editor.Add(kButtonKind, 1, 1);
  // Renaming the first button frees Button1 and takes Button2, in lower case. The next button gets
  // Button1, and the one after it skips to Button3 because names are compared without regard to
  // case.
  editor.SetField(0, "varName", "button2");
  editor.Add(kButtonKind, 1, 3);
  editor.Add(kButtonKind, 1, 5);
  EXPECT_EQ(editor.Doc().Control(1).varName.View(), "Button1");
  EXPECT_EQ(editor.Doc().Control(2).varName.View(), "Button3");
}

// A label or history added while a control is selected names that one, not
// the last control it could name; where the selected one cannot be named
// (a button for a history, a static text for a label) the last one is.
TEST(NewControls, ALinkNamesTheSelectedControlWhereItCan) {
  struct Case {
    ItemKind added;
    std::size_t selected;
    std::string_view named;
  };
  const Case cases[] = {
      {kLabelKind, 0, "InputLine1"}, {kHistoryKind, 0, "InputLine1"},
      {kLabelKind, 2, "Button1"},    {kHistoryKind, 2, "InputLine2"},
      {kLabelKind, 3, "Button1"},    {kHistoryKind, kDialogIndex, "InputLine2"},
  };
  for (const Case& c : cases) {
    Editor editor;
    editor.Add(kInputLineKind, 2, 1);
    editor.Add(kInputLineKind, 2, 3);
    editor.Add(kButtonKind, 2, 5);
    editor.Add(kStaticTextKind, 2, 8);
    editor.Select(c.selected == kDialogIndex ? Selection{} : Selection{{c.selected}});
    const std::size_t index = editor.Add(c.added, 20, 1);
    const ScriptItem& link = editor.Doc().Control(index);
    const std::string_view named = c.added == kLabelKind ? link.As<LabelFields>().linkName.View()
                                                         : link.As<HistoryFields>().linkName.View();
    EXPECT_EQ(named, c.named) << "kind " << int{c.added} << " beside " << c.selected;
  }
}

}  // namespace
}  // namespace dlg
