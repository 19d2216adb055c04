// The property panel on its own: an editor, the keys, clicks and pastes the
// session would hand it, and what it shows and sets.
#include "dlgedit/property_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "common/message_output.h"
#include "dlgedit/input_event.h"
#include "scriptreader/script_loader.h"

namespace dlg {
namespace {

constexpr std::size_t kInputLine = 1;  // AgeLine, which the label and the history name
constexpr std::size_t kCheckBoxes = 4;
constexpr std::size_t kButton = 10;

class PanelTest : public testing::Test {
 protected:
  PanelTest() {
    MessageOutput messages = MessageOutput::HostConsole();
    LoadedScript script;
    LoadScript(std::string(TEST_DATA_DIR) + "/../../examples/allkinds.scp", messages, script);
    editor_ = Editor(script);
    panel_.SetArea({74, 12, 100, 30});
  }
  // Keys written as events are ("<ret>Text1<ret>"); the last reply.
  PropertyPanel::Reply Type(const std::string& keys) {
    PropertyPanel::Reply reply;
    const std::vector<InputEvent> events = ParseEvents(keys).value();
    for (const InputEvent& event : events) {
      reply = event.kind == EventKind::kPaste ? panel_.HandlePaste(event.text, editor_)
                                              : panel_.HandleKey(event.key, editor_);
      panel_.Follow(editor_);
    }
    return reply;
  }
  const PropertyPanel::Row& Shown(std::string_view name) {
    for (const PropertyPanel::Row& row : panel_.Rows()) {
      if (row.name == name) return row;
    }
    ADD_FAILURE() << "no row " << name;
    return panel_.Rows().front();
  }
  std::string_view Var(std::size_t index) { return editor_.Doc().Control(index).varName.View(); }
  std::string_view Link(std::size_t index) {
    const ScriptItem& item = editor_.Doc().Control(index);
    return item.kind == kLabelKind ? item.As<LabelFields>().linkName.View()
                                   : item.As<HistoryFields>().linkName.View();
  }

  Editor editor_;
  PropertyPanel panel_;
};

TEST_F(PanelTest, FollowsTheSelectionKeepingTheFieldChosen) {
  panel_.Follow(editor_);
  EXPECT_EQ(panel_.Title(), "dialog Dialog");
  EXPECT_EQ(panel_.Rows()[0].name, "varName");
  Type("t");  // the dialog's title
  ASSERT_EQ(panel_.Rows()[panel_.Current()].name, "title");
  editor_.Select({{kButton}});
  panel_.Follow(editor_);
  EXPECT_EQ(panel_.Title(), "11 button Control");
  EXPECT_EQ(panel_.Rows()[panel_.Current()].name, "title");
  EXPECT_EQ(panel_.Rows()[panel_.Current()].value, "O~K~");
  EXPECT_FALSE(panel_.Rows()[panel_.Current()].purpose.empty());
  // End, Home and a letter again: the next field with it, round the end.
  Type("<end>");
  EXPECT_EQ(panel_.Current(), panel_.Rows().size() - 1);
  Type("<home>bb");
  EXPECT_EQ(panel_.Rows()[panel_.Current()].name, "bottom");
}

TEST_F(PanelTest, SeveralControlsShowWhatTheyShareAndTakeAValueAsOneStep) {
  editor_.Select({{kInputLine, kCheckBoxes, kButton}});
  panel_.Follow(editor_);
  EXPECT_EQ(panel_.Title(), "3 controls selected");
  for (const PropertyPanel::Row& row : panel_.Rows()) {
    EXPECT_NE(row.name, "varName");  // a name is one control's own
    EXPECT_NE(row.name, "title");    // the button's alone
  }
  EXPECT_TRUE(Shown("left").differs);
  EXPECT_EQ(Shown("helpCtx").value, "0");
  Type("h<ret><c-u>7<ret>");
  for (const std::size_t index : {kInputLine, kCheckBoxes, kButton}) {
    EXPECT_EQ(editor_.Doc().Control(index).helpCtx, 7);
  }
  EXPECT_EQ(Shown("helpCtx").value, "7");
  ASSERT_TRUE(editor_.Undo());
  for (const std::size_t index : {kInputLine, kCheckBoxes, kButton}) {
    EXPECT_EQ(editor_.Doc().Control(index).helpCtx, 0);
  }
  EXPECT_FALSE(editor_.Undo());  // the three were one step
}

// A bit toggled on several controls is set in each (cleared in each once
// all have it), their other bits kept.
TEST_F(PanelTest, ABitToggledOnSeveralKeepsEachOnesOtherBits) {
  editor_.Select({{kButton}});
  panel_.Follow(editor_);
  Type("o<ret><space>");  // ofSelectable on the button alone: 1
  editor_.Select({{kInputLine, kButton}});
  panel_.Follow(editor_);
  Type("<ret><down><down><space>");  // still on options: ofFirstClick on both
  EXPECT_EQ(editor_.Doc().Control(kButton).options, 5);
  EXPECT_EQ(editor_.Doc().Control(kInputLine).options, 4);
  Type("<up><up><space>");  // ofSelectable, which only one had: set on both
  EXPECT_EQ(editor_.Doc().Control(kInputLine).options, 5);
  Type("<space>");  // now both have it: cleared on both
  EXPECT_EQ(editor_.Doc().Control(kButton).options, 4);
  EXPECT_EQ(editor_.Doc().Control(kInputLine).options, 4);
}

TEST_F(PanelTest, ARenameTakesItsLinksAlongAndWarnsBeforeJoiningAnother) {
  editor_.Select({{kInputLine}});
  panel_.Follow(editor_);
  EXPECT_EQ(Type("<ret><c-u>Text1<ret>").status, "2 links follow the new name.");
  EXPECT_EQ(Var(kInputLine), "Text1");
  EXPECT_EQ(Link(2), "Text1");
  EXPECT_EQ(Link(3), "Text1");
  // "Control" names several controls already: said, and set on Enter again.
  const std::string warning = Type("<ret><c-u>CONTROL<ret>").status;
  EXPECT_NE(warning.find("CONTROL is the name of control 1 too"), std::string::npos) << warning;
  EXPECT_EQ(Var(kInputLine), "Text1");
  EXPECT_EQ(panel_.Place(), KeyPlace::kFormField);
  Type("<ret>");
  EXPECT_EQ(Var(kInputLine), "CONTROL");
  EXPECT_EQ(Link(2), "CONTROL");
  // One undo each: the rename and its links together.
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(Link(3), "Text1");
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(Var(kInputLine), "AgeLine");
  EXPECT_EQ(Link(2), "AgeLine");
  EXPECT_EQ(Link(3), "AgeLine");
}

TEST_F(PanelTest, AClickPicksAFieldAClickOnItEditsTheWheelScrolls) {
  editor_.Select({{kButton}});
  panel_.Follow(editor_);
  panel_.HandlePress(80, 15, editor_);  // the third row below the header (row 12)
  EXPECT_EQ(panel_.Rows()[panel_.Current()].name, "title");
  EXPECT_EQ(panel_.Place(), KeyPlace::kForm);
  panel_.HandlePress(80, 15, editor_);
  EXPECT_EQ(panel_.Place(), KeyPlace::kFormField);
  Type("<esc>");
  panel_.Scroll(3);  // the rows shown move, the chosen one stays
  panel_.HandlePress(80, 15, editor_);
  EXPECT_EQ(panel_.Rows()[panel_.Current()].name, panel_.Rows()[5].name);
}

TEST_F(PanelTest, APasteOnAFieldEditsItWithTheTextAdded) {
  editor_.Select({{kButton}});
  panel_.Follow(editor_);
  Type("t<paste> now</paste><ret>");
  EXPECT_EQ(editor_.Doc().Control(kButton).As<ButtonFields>().title.View(), "O~K~ now");
  // Lines pasted into a cluster's items are items, after the chosen one,
  // in one step.
  editor_.Select({{kCheckBoxes}});
  panel_.Follow(editor_);
  Type("<home>ii<ret><paste>~S~trike\r\n~O~utline\n</paste>");
  std::vector<std::string> items;
  for (const StoredText text : editor_.Doc().Control(kCheckBoxes).As<ClusterFields>().items) {
    items.emplace_back(text.View());
  }
  EXPECT_EQ(items, (std::vector<std::string>{"~B~old", "~S~trike", "~O~utline", "~I~talic",
                                             "~U~nderline"}));
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(editor_.Doc().Control(kCheckBoxes).As<ClusterFields>().items.size(), 3u);
}

}  // namespace
}  // namespace dlg
