// Dialog-level lines and the data record, for cases the golden scripts do
// not hold.
#include "generator/dialog_source.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace dlg {
namespace {

class DialogSourceTest : public ::testing::Test {
 protected:
  DialogSourceTest() {
    ScriptItem& dialog = script_.dialogItem;
    dialog.className = Text("PDialog");
    dialog.varName = Text("Dialog");
    DialogFields& fields = dialog.own.emplace<DialogFields>();
    fields.palette = 2;
    fields.windowFlags = 5;
    fields.functionName = Text("MakeDialog");
  }

  StoredText Text(std::string_view text) { return script_.texts.Store(text); }

  DialogFields& Dialog() { return script_.dialogItem.As<DialogFields>(); }

  // A button, changed as the test likes until the source is written.
  ScriptItem& AddButton(std::string_view className) {
    ScriptItem& item = controls_.emplace_back();
    item.kind = kButtonKind;
    item.className = Text(className);
    item.varName = Text("Control");
    item.own.emplace<ButtonFields>();
    return item;
  }

  std::string Source() {
    script_.controlItems.clear();
    for (const ScriptItem& control : controls_) script_.controlItems.Append(control);
    TextOutput out = TextOutput::InMemory();
    WriteDialogSource(script_, out);
    return out.Text();
  }

  bool HasLine(std::string_view line) {
    return Source().find("\r\n" + std::string(line) + "\r\n") != std::string::npos;
  }

  LoadedScript script_;
  std::deque<ScriptItem> controls_;
};

TEST_F(DialogSourceTest, ChoosesThePaletteByValue) {
  const struct {
    std::uint16_t palette;
    const char* line;
  } cases[] = {{0, "Dialog^.Palette := dpBlueDialog;"},
               {1, "Dialog^.Palette := dpCyanDialog;"},
               {3, "Dialog^.Palette := dpCyanDialog;"},
               {65535, "Dialog^.Palette := dpCyanDialog;"}};
  for (const auto& c : cases) {
    Dialog().palette = c.palette;
    EXPECT_TRUE(HasLine(c.line)) << "palette " << c.palette;
  }
  Dialog().palette = 2;
  EXPECT_EQ(Source().find("Palette"), std::string::npos);
}

TEST_F(DialogSourceTest, AdjustsTheWindowFlagsFromTheirDefault) {
  Dialog().windowFlags = 15;
  EXPECT_TRUE(HasLine("Dialog^.Flags := Dialog^.Flags or wfGrow or wfZoom;"));
  Dialog().windowFlags = 0;
  EXPECT_TRUE(HasLine("Dialog^.Flags := Dialog^.Flags and not(wfMove or wfClose);"));
  Dialog().windowFlags = 5;
  EXPECT_EQ(Source().find("Flags"), std::string::npos);
}

// An option button's record field comes from its own rule, whatever name the
// script gave it as a data field, in any letter case of its class.
TEST_F(DialogSourceTest, OptionButtonsGetTheirOptionRecField) {
  script_.dialogItem.dataFieldName = Text("Data");
  ScriptItem& option = AddButton("poptionBUTTON");
  option.optionIds[2] = Text("Opt");
  option.dataFieldName = Text("Stray");
  ScriptItem& plain = AddButton("PButton");
  plain.dataFieldName = Text("AlsoStray");

  const std::string source = Source();
  EXPECT_EQ(source.substr(0, source.find("function")),
            "var\r\n  Data : record\r\n    Opt : OptionRec;\r\n  end;\r\n\r\n");
}

TEST_F(DialogSourceTest, ControlsNamedLikeTheGeneralVariablesAreNotDeclared) {
  AddButton("PButton").varName = Text("control1");
  AddButton("PButton").varName = Text("CONTROL");
  AddButton("PButton").varName = Text("");
  AddButton("PButton").varName = Text("Control2");
  const std::string source = Source();
  const std::string block = source.substr(0, source.find("begin"));
  EXPECT_EQ(block,
            "function MakeDialog : PDialog;\r\nvar\r\n  Dialog : PDialog;\r\n  R : TRect;\r\n"
            "  Control : PView;\r\n  Control2 : PButton;\r\n\r\n");
}

}  // namespace
}  // namespace dlg
