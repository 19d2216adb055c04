// Dialog-level lines and the data record, for cases the golden scripts do
// not hold.
#include "generator/dialog_source.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace dlg {
namespace {

// Builds a LoadedScript in memory, with no script file, whose palette (2) and window flags (5) are
// the values that add no line to the source. A test changes a field or adds controls, then reads
// the generated text through Source() or HasLine().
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

  // A control of `kind` with the own fields of its group; input lines
  // hold 30 characters.
  ScriptItem& AddControl(ItemKind kind, std::string_view className) {
    // A deque keeps references to its elements valid while more are appended, so a returned item
    // can still be changed after further calls, until controls_ is cleared.
    ScriptItem& item = controls_.emplace_back();
    item.kind = kind;
    item.className = Text(className);
    item.varName = Text("Control");
    switch (kind) {
      case kStaticTextKind: item.own.emplace<StaticTextFields>(); break;
      // The 30 comes back in the data record as the length in `Name : String[30];`.
      case kInputLineKind: item.own.emplace<InputLineFields>().maxLen = 30; break;
      case kCheckBoxesKind: item.own.emplace<ClusterFields>(); break;
      case kScrollBarKind: item.own.emplace<ScrollBarFields>(); break;
      default: item.own.emplace<ButtonFields>(); break;
    }
    return item;
  }

  ScriptItem& AddButton(std::string_view className) { return AddControl(kButtonKind, className); }

  std::string Source() {
    // The list is refilled from controls_ on each call, so changes made between two calls show up
    // and no control is listed twice.
    script_.controlItems.clear();
    for (const ScriptItem& control : controls_) script_.controlItems.Append(control);
    TextOutput out = TextOutput::InMemory();
    WriteDialogSource(script_, out);
    return out.Text();
  }

  // The line must have a line end on both sides, so a longer line that merely contains the text
  // does not count. The very first line of the source has none before it and cannot match.
  bool HasLine(std::string_view line) {
    return Source().find("\r\n" + std::string(line) + "\r\n") != std::string::npos;
  }

  LoadedScript script_;
  std::deque<ScriptItem> controls_;
};

// Palette 0 gives the blue dialog and 2 writes nothing; the other values tried, up to 65535, all
// give the cyan one.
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
  // Searching for the bare word rules out an assignment of any palette, not just the two constants
  // above.
  EXPECT_EQ(Source().find("Palette"), std::string::npos);
}

// The line holds only the difference from 5 (wfMove and wfClose). For 15 the changed bits are 15
// xor 5 = 10, so wfGrow and wfZoom are added; for 0 both default bits are taken away; for 5 there
// is no line at all.
TEST_F(DialogSourceTest, AdjustsTheWindowFlagsFromTheirDefault) {
  Dialog().windowFlags = 15;
  EXPECT_TRUE(HasLine("Dialog^.Flags := Dialog^.Flags or wfGrow or wfZoom;"));
  Dialog().windowFlags = 0;
  EXPECT_TRUE(HasLine("Dialog^.Flags := Dialog^.Flags and not(wfMove or wfClose);"));
  Dialog().windowFlags = 5;
  EXPECT_EQ(Source().find("Flags"), std::string::npos);
}

// The OptionRec field follows the class alone, in any letter case and of
// any kind; a control with data of its own keeps its own field, and a data
// field name on a kind without data is ignored.
TEST_F(DialogSourceTest, OptionButtonClassGivesItsOptionRecFieldWhateverTheKind) {
  const struct {
    const char* what;
    ItemKind kind;
    const char* className;
    const char* dataFieldName;
    const char* field;  // the record's field line, "" for no record
  } cases[] = {
      {"option button with a stray name", kButtonKind, "poptionBUTTON", "Stray",
       "    Opt : OptionRec;\r\n"},
      {"plain button with a stray name", kButtonKind, "PButton", "Stray", ""},
      {"scroll bar", kScrollBarKind, "POptionButton", "", "    Opt : OptionRec;\r\n"},
      {"static text with a stray name", kStaticTextKind, "POPTIONBUTTON", "Stray",
       "    Opt : OptionRec;\r\n"},
      {"input line without a name", kInputLineKind, "POptionButton", "",
       "    Opt : OptionRec;\r\n"},
      {"input line with a name", kInputLineKind, "POptionButton", "Name",
       "    Name : String[30];\r\n"},
      {"check boxes without a name", kCheckBoxesKind, "pOptionButton", "",
       "    Opt : OptionRec;\r\n"},
      {"a longer class", kButtonKind, "POptionButtons", "", ""},
  };
  script_.dialogItem.dataFieldName = Text("Data");
  for (const auto& c : cases) {
    // One control per case, so a record can only come from the control under test.
    controls_.clear();
    ScriptItem& control = AddControl(c.kind, c.className);
    control.dataFieldName = Text(c.dataFieldName);
    // This entry supplies the name of the OptionRec field, the `Opt` of the expected lines.
    control.optionIds[2] = Text("Opt");
    const std::string source = Source();
    const std::string expected =
        std::string(c.field).empty()
            ? std::string()
            : "var\r\n  Data : record\r\n" + std::string(c.field) + "  end;\r\n\r\n";
    // The record stands before the function, so the text up to "function" is the whole record.
    // Without one the source starts with that word and the compared part is empty.
    EXPECT_EQ(source.substr(0, source.find("function")), expected) << c.what;
  }
}

// The comparison ignores letter case: control1 and CONTROL get no declaration, nor does an empty
// name. Control2 does get one, so a name that merely begins with Control is not held back. The
// single `Control : PView` is the general variable itself.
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
