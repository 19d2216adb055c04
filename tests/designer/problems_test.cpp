/*
 * Checks the exact wording and order of the problems list on small dialogs. Helper functions turn
 * a few arguments into the script tokens of one control; a case strings them together, and their
 * order gives the numbers the messages use. One path loads the script and computes the list at
 * once, the other loads it into an Editor, changes single fields and reads the list the editor
 * holds. A case compares the whole list, so an extra problem fails it just as a missing one does,
 * and layouts must avoid chance overlaps and repeated names.
 */
#include "designer/problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/editor.h"
#include "tests/designer/designer_fixtures.h"

namespace dlg {
namespace {

using dlgtest::ControlTokens;

// The fixture dialog is 40 columns by 10 rows: its interior is columns 1
// to 38 and rows 1 to 8, so a control fits with right <= 39, bottom <= 9.
std::string Button(const std::string& name, int l, int t, int r, int b, const std::string& title) {
  // Right and bottom lie just past the control, here and in the other helpers: 1 to 7 is six
  // columns. A button shows one column less than its width, so there "Button" needs 6 and gets 5,
  // while 1 to 8 fits. The title is put between quotes as it is, so a quote inside it must come
  // already escaped.
  return ControlTokens(1, "PButton", name, l, t, r, b, "\"cmOK\" \"" + title + "\" 0 0");
}
// The name is the general variable Control, which may repeat, so several static texts can stand in
// one dialog. The text may run over rows: "two words" does not fit 4 columns by 1 row but fits 5
// by 2.
std::string StaticText(int l, int t, int r, int b, const std::string& text, int kind = 2) {
  return ControlTokens(kind, "PStaticText", "Control", l, t, r, b, "0 \"" + text + "\"");
}
// The last argument becomes the control's dataFieldName; two inputs whose fields differ only in
// case, as Name and name, are reported.
std::string Input(const std::string& name, int l, int t, int r, int b,
                  const std::string& field = "") {
  return ControlTokens(4, "PInputLine", name, l, t, r, b, "10 -1 \"\"", field);
}
// The name is left empty, which is no problem for a label since the source puts it in no variable;
// messages then call it (T). Its text needs one column beyond its letters: "Label" needs 6, so 1
// to 6 is too narrow and 1 to 7 fits.
std::string Label(int l, int t, int r, int b, const std::string& text, const std::string& link) {
  return ControlTokens(5, "PLabel", "", l, t, r, b, "\"" + text + "\" \"" + link + "\"");
}
// Three columns by one row, so a history at column 11 takes columns 11 to 13. Its link must name a
// control created before it.
std::string History(int l, int t, const std::string& link) {
  return ControlTokens(6, "PHistory", "", l, t, l + 3, t + 1, "1 \"" + link + "\"");
}
// With one row the second item moves to a second column: at 20 to 27 that needs 15 columns where 7
// are shown, while two rows fit. Each item can have a hot key of its own, so a control can clash
// with itself.
std::string Boxes(const std::string& name, int l, int t, int r, int b, const std::string& a,
                  const std::string& z) {
  return ControlTokens(8, "PCheckBoxes", name, l, t, r, b, "2 -1 \"" + a + "\" \"" + z + "\"");
}
// The name is fixed, so a second list box in a dialog would repeat the varName List. Its bar must
// name a control created before it, though the case of the letters may differ.
std::string ListBox(int l, int t, const std::string& bar) {
  return ControlTokens(11, "PListBox", "List", l, t, l + 10, t + 4, "1 \"" + bar + "\"");
}
// The buffer's name comes first in the tokens though it is the last parameter. Unlike a list box,
// a memo needs no control called by the name in bar: a name there makes it pass Control, which
// must by then hold a scroll bar, and a name in bar1 is what declares Control1.
std::string Memo(const std::string& name, int l, int t, const std::string& bar,
                 const std::string& bar1, const std::string& field = "",
                 const std::string& buffer = "") {
  return ControlTokens(12, "PMemo", name, l, t, l + 10, t + 4,
                       "\"" + buffer + "\" 256 \"" + bar + "\" \"" + bar1 + "\"", field);
}
// Holds no text, link or data field, which makes it the plain control for cases about names,
// places and overlaps.
std::string Bar(const std::string& name, int l, int t, int r, int b) {
  return ControlTokens(13, "PScrollBar", name, l, t, r, b, "");
}

struct ProblemCase {
  const char* what;
  std::string controls;
  // Empty where the dialog must give no problem at all.
  std::vector<std::string> problems;
};

// Computes the list from a freshly loaded script, with no editor between. The control index is
// dropped, as the text already says which control is meant.
std::vector<std::string> TextsOf(const std::string& controls) {
  LoadedScript script;
  dlgtest::LoadText(dlgtest::ScriptWith(controls), script);
  std::vector<std::string> texts;
  for (const Problem& problem : FindProblems(Document(script))) texts.push_back(problem.text);
  return texts;
}

// Cases that report something stand beside near misses that must not: dialog and r clash with the
// source's own variables, Dialogs and Rect do not; a link to a later control is refused, a link to
// an earlier one is accepted.
TEST(FindProblems, EachCheckFiresWhereItShouldAndOnlyThere) {
  // An overlap is reported at the later control, naming the earliest one it meets and counting the
  // rest. In the case "overlapping", E fills row 7 of column 5 and so meets B (rows 4 to 7) and D
  // (rows 1 to 8): control 2 B and 1 other. F, in rows 1 to 4, meets A, B, C and D: control 1 A
  // and 3 others.
  const ProblemCase cases[] = {
      {"kinds the library lacks",
       StaticText(1, 1, 10, 2, "x", 3) +
           ControlTokens(7, "PNumberDial", "Dial", 1, 3, 10, 4, "\"\" 0 0 100 1"),
       {"control 1 Control: the target library does not offer its kind (3, coloured static text)",
        "control 2 Dial: the target library does not offer its kind (7, numeric control)"}},
      {"a supported static text", StaticText(1, 1, 10, 2, "x"), {}},

      {"names equal but for case",
       Button("Ok", 1, 1, 11, 3, "Yes") + Button("OK", 12, 1, 22, 3, "No"),
       {"control 2 OK: varName \"OK\" is also the name of control 1 Ok"}},
      {"empty names and the general variable may repeat",
       Bar("Control", 1, 1, 2, 5) + Bar("control", 2, 1, 3, 5) +
           Label(3, 1, 10, 2, "A", "Control") + Label(3, 2, 10, 3, "B", "Control"),
       {}},

      {"the dialog's variable and R",
       Bar("dialog", 1, 1, 2, 5) + Bar("r", 3, 1, 4, 5),
       {"control 1 dialog: varName \"dialog\" is the dialog's variable",
        "control 2 r: varName \"r\" is the rectangle variable R"}},
      {"names that only begin like them", Bar("Dialogs", 1, 1, 2, 5) + Bar("Rect", 3, 1, 4, 5), {}},

      {"Control1 undeclared",
       Bar("control1", 1, 1, 2, 5),
       {"control 1 control1: varName \"control1\" is not declared: only a memo that names a "
        "second scroll bar declares Control1"}},
      {"a label named Control1 uses no variable",
       Input("Entry", 1, 1, 10, 2) +
           ControlTokens(5, "PLabel", "Control1", 1, 2, 10, 3, "\"Name\" \"Entry\""),
       {}},
      {"Control1 declared by a memo",
       Bar("Control", 1, 1, 2, 5) + Bar("Control1", 2, 1, 3, 5) + Memo("Notes", 4, 1, "a", "b"),
       {}},

      {"data fields alike",
       Input("A", 1, 1, 10, 2, "Name") + Input("B", 1, 2, 10, 3, "name") +
           Memo("Notes", 12, 1, "", "", "Text", "text"),
       {"control 2 B: dataFieldName \"name\" is also a field of control 1 A",
        "control 3 Notes: bufferFieldName \"text\" is also another of its fields"}},
      {"a button's data field name makes no field",
       Button("Go", 1, 1, 11, 3, "Go") + Input("A", 1, 4, 10, 5, "Go"),
       {}},

      {"links to nothing made before",
       Label(1, 1, 10, 2, "Name", "Later") + Label(1, 2, 10, 3, "Empty", "") +
           History(11, 1, "Later") + ListBox(20, 1, "Bar") + Input("Later", 1, 3, 10, 4) +
           Bar("Bar", 31, 1, 32, 5),
       {"control 1 (T): linkName \"Later\" names no control created before it",
        "control 2 (T): linkName \"\" names no control created before it",
        "control 3 (T): linkName \"Later\" names no control created before it",
        "control 4 List: scrollBarName \"Bar\" names no control created before it"}},
      {"an empty link names no control, not one without a name",
       ControlTokens(13, "PScrollBar", "", 30, 1, 31, 5, "") + Label(1, 1, 10, 2, "Name", ""),
       {"control 1 (T): varName is empty, but the source puts the control in a variable",
        "control 2 (T): linkName \"\" names no control created before it"}},
      {"links to earlier controls, in any case",
       Input("Name", 5, 1, 15, 2) + Label(1, 2, 10, 3, "Name", "NAME") + History(15, 1, "name") +
           Bar("Bar", 31, 1, 32, 5) + ListBox(20, 1, "bar"),
       {}},

      {"memos passing what is no scroll bar",
       Memo("First", 1, 1, "Bar", "") + Button("Control", 12, 1, 22, 3, "Go") +
           Memo("Second", 24, 1, "Bar", ""),
       {"control 1 First: scrollBarName \"Bar\" names a scroll bar, so it passes Control, but no "
        "control before it is put in Control",
        "control 3 Second: scrollBarName \"Bar\" names a scroll bar, so it passes Control, which "
        "holds control 2 Control, a button"}},
      {"memos passing scroll bars; a label named Control puts nothing in it",
       Bar("Control", 1, 1, 2, 5) + Bar("Control1", 2, 1, 3, 5) +
           ControlTokens(5, "PLabel", "Control", 4, 6, 10, 7, "\"Notes\" \"Control\"") +
           Memo("Notes", 4, 1, "across", "down"),
       {}},

      {"outside the interior",
       Bar("A", 0, 1, 1, 5) + Bar("B", 38, 1, 40, 5) + Bar("C", 20, 5, 21, 10) +
           Bar("D", 10, 0, 11, 2),
       {"control 1 A: lies outside the dialog's interior (columns 1 to 38, rows 1 to 8)",
        "control 2 B: lies outside the dialog's interior (columns 1 to 38, rows 1 to 8)",
        "control 3 C: lies outside the dialog's interior (columns 1 to 38, rows 1 to 8)",
        "control 4 D: lies outside the dialog's interior (columns 1 to 38, rows 1 to 8)"}},
      {"filling the interior exactly", Bar("A", 1, 1, 39, 9), {}},

      {"overlapping",
       Bar("A", 5, 1, 6, 5) + Bar("B", 5, 4, 6, 8) + Bar("C", 1, 2, 9, 3) + Bar("D", 1, 1, 10, 9) +
           Bar("E", 5, 7, 6, 8) + Bar("F", 5, 1, 6, 5),
       {"control 2 B: overlaps control 1 A", "control 3 C: overlaps control 1 A",
        "control 4 D: overlaps control 1 A and 2 other controls",
        "control 5 E: overlaps control 2 B and 1 other control",
        "control 6 F: overlaps control 1 A and 3 other controls"}},
      {"touching edges do not overlap",
       Bar("A", 5, 1, 6, 5) + Bar("B", 5, 5, 6, 8) + Bar("C", 6, 1, 7, 5) + Bar("D", 4, 1, 5, 9),
       {}},

      {"texts longer than their controls",
       Button("B", 1, 1, 7, 3, "Button") + Input("Entry", 10, 1, 20, 2) +
           Label(1, 4, 6, 5, "Label", "Entry") + StaticText(10, 3, 14, 4, "two words") +
           Boxes("C", 20, 4, 27, 5, "~A~b", "~C~d"),
       {"control 1 B: text \"Button\" is longer than the control: it needs 6 columns, the "
        "control shows 5",
        "control 3 (T): text \"Label\" is longer than the control: it needs 6 columns, the "
        "control shows 5",
        "control 4 Control: text \"two words\" is longer than the control: it needs more than 1 "
        "row at 4 columns",
        "control 5 C: text \"~C~d\" is longer than the control: it needs 15 columns, the control "
        "shows 7"}},
      {"a problem stays on one line whatever its text holds",
       StaticText(1, 1, 11, 2, R"(\"Hi\"\nthere)"),
       {R"(control 1 Control: text "\"Hi\"\nthere" is longer than the control: it needs more than 1 row at 10 columns)"}},
      {"texts that just fit",
       Button("B", 1, 1, 8, 3, "~B~utton") + Input("Entry", 10, 1, 20, 2) +
           Label(1, 4, 7, 5, "Label", "Entry") + StaticText(10, 3, 15, 5, "two words") +
           Boxes("C", 20, 4, 27, 6, "~A~b", "~C~d") + StaticText(1, 6, 2, 7, "@Expression"),
       {}},

      {"hot keys alike",
       Boxes("C", 1, 1, 15, 3, "~A~lpha", "~a~nother") + Button("B", 20, 1, 30, 3, "~O~K") +
           Input("Entry", 10, 5, 20, 6) + Label(1, 5, 9, 6, "~o~pen", "Entry"),
       {"control 1 C: hot key A of \"~a~nother\" is also the hot key of its item \"~A~lpha\"",
        "control 4 (T): hot key O of \"~o~pen\" is also the hot key of control 2 B"}},
      {"static texts have no hot keys",
       StaticText(1, 1, 10, 2, "~O~K") + Button("B", 20, 1, 30, 3, "~O~K") +
           Boxes("C", 1, 4, 15, 6, "~Y~es", "~N~o"),
       {}},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.what);
    // An expectation, not an assertion, so the remaining cases still run after one fails.
    EXPECT_EQ(TextsOf(c.controls), c.problems);
  }
}

// One field set after loading, for the names a control's tokens leave at
// their defaults.
struct FieldEdit {
  // Counted from 0, or kDialogIndex for the dialog itself; messages count from 1, so item 1 is
  // reported as control 2.
  std::size_t item;
  const char* field;
  std::string text;
};

struct NameCase {
  const char* what;
  std::string controls;
  std::vector<FieldEdit> edits;
  std::vector<std::string> problems;
};

// The list is read once, after the last edit, and comes from the editor instead of a call to
// FindProblems.
std::vector<std::string> TextsAfter(const NameCase& c) {
  LoadedScript script;
  dlgtest::LoadText(dlgtest::ScriptWith(c.controls), script);
  Editor editor(script);
  for (const FieldEdit& edit : c.edits) {
    // SetField returns false when the field already holds the value, so an edit that changes
    // nothing fails the case instead of passing unnoticed.
    EXPECT_TRUE(editor.SetField(edit.item, edit.field, edit.text)) << edit.field;
  }
  std::vector<std::string> texts;
  for (const Problem& problem : editor.Problems()) texts.push_back(problem.text);
  return texts;
}

// The names the generated source holds, read as the compiler reads them.
TEST(FindProblems, NamesAsTheCompilerReadsThem) {
  const std::string ok = Button("Ok", 1, 1, 11, 3, "Ok");
  const std::string bar = Bar("Bar", 30, 1, 31, 5);
  // Its data field Age makes the dialog hold data, which is why an empty dataFieldName of the
  // dialog is a problem in the case that uses it.
  const std::string entry = Input("Entry", 12, 1, 22, 2, "Age");
  // The list goes by item, not by edit: the dialog comes before the controls, and for "my line"
  // className comes before commandName though it was set second. The cut at 30 characters is met
  // just past the limit: the function name has 31, and ofSelectable + ofTopSelectAndMore makes 12
  // + 3 + 18 = 33 although each name alone is short enough. As a command 7 passes and 70000 does
  // not, being past 65535.
  const NameCase cases[] = {
      {"no identifiers",
       Button("my line", 1, 1, 11, 3, "Ok") + Input("Entry", 12, 1, 22, 2, "My Style") +
           Bar("end", 30, 1, 31, 5),
       {{0, "commandName", "No~t~es"}, {0, "className", "P Button"}},
       {"control 1 my line: className \"P Button\" is no Pascal identifier (a space)",
        "control 1 my line: varName \"my line\" is no Pascal identifier (a space)",
        "control 1 my line: commandName \"No~t~es\" is no Pascal identifier (the character "
        "'~')",
        "control 2 Entry: dataFieldName \"My Style\" is no Pascal identifier (a space)",
        "control 3 end: varName \"end\" is a reserved word of Pascal"}},
      {"names the source needs",
       entry + ControlTokens(13, "PScrollBar", "", 30, 1, 31, 5, ""),
       {{kDialogIndex, "functionName", ""}, {kDialogIndex, "dataFieldName", ""}},
       {"the dialog Dialog: dataFieldName is empty, but controls hold data, and the source names "
        "the data record by it",
        "the dialog Dialog: functionName is empty, but the source names the function by it",
        "control 2 (T): varName is empty, but the source puts the control in a variable"}},
      {"numbers where the source takes a number",
       ok + Button("Go", 12, 1, 22, 3, "Go"),
       {{0, "commandName", "7"}, {1, "commandName", "70000"}, {1, "helpCtxName", "-1"}},
       {"control 2 Go: helpCtxName \"-1\" is no Pascal identifier (the character '-')",
        "control 2 Go: commandName \"70000\" is a number past 65535"}},
      {"names the generator cuts",
       Input("Entry", 12, 1, 22, 2),
       {{kDialogIndex, "functionName", "MakeTheDialogOfAllTheSettings12"},
        {0, "className", "PInputLineOfAVeryLongClassName1"},
        {0, "optionIds[1]", "ofSelectable"},
        {0, "optionIds[2]", "ofTopSelectAndMore"}},
       {"the dialog Dialog: functionName \"MakeTheDialogOfAllTheSettings12\" is cut to 30 "
        "characters in the result line, which then names no function",
        "control 1 Entry: className \"PInputLineOfAVeryLongClassName1\" is cut to 30 characters "
        "where the control is made",
        "control 1 Entry: optionIds make the options argument \"ofSelectable + "
        "ofTopSelectAndMore\", which the source cuts to 30 characters"}},
      {"names known as something else",
       ok + Button("PDialog", 12, 1, 22, 3, "Go") + bar + Bar("Bar2", 32, 1, 33, 5) +
           Bar("Bar3", 34, 1, 35, 5) + Bar("Bar4", 36, 1, 37, 5),
       {{0, "commandName", "Integer"},
        {1, "commandName", "dialog"},
        {2, "className", "R"},
        {3, "className", "PButton"},
        {4, "className", "Ok"},
        {5, "className", "Control"}},
       {"control 1 Ok: commandName \"Integer\" is Pascal's type Integer, not a number",
        "control 2 PDialog: varName \"PDialog\" is the library's class PDialog",
        "control 2 PDialog: commandName \"dialog\" is the dialog's variable",
        "control 3 Bar: className \"R\" is the rectangle variable R",
        "control 4 Bar2: className \"PButton\" is the library's class PButton, which cannot "
        "make a scroll bar",
        "control 5 Bar3: className \"Ok\" is the variable of control 1 Ok",
        "control 6 Bar4: className \"Control\" is the general variable Control"}},
      {"a command refused is refused at every button that holds it",
       ok + Button("Go", 12, 1, 22, 3, "Go"),
       {{0, "commandName", "Integer"}, {1, "commandName", "Integer"}},
       {"control 1 Ok: commandName \"Integer\" is Pascal's type Integer, not a number",
        "control 2 Go: commandName \"Integer\" is Pascal's type Integer, not a number"}},
      {"a long name is refused where the source refers to it only",
       Button(std::string(130, 'B'), 1, 1, 11, 3, "Ok") +
           Input("Entry", 12, 1, 22, 2, std::string(130, 'F')),
       {},
       {"control 1 " + std::string(130, 'B') + ": varName \"" + std::string(130, 'B') +
        "\" is longer than the 127 characters by which the compiler finds a name"}},
      {"the program's own names are its business",
       Button("Ok", 1, 1, 11, 3, "Ok"),
       {{0, "className", "PMyButton"}, {0, "commandName", "cmMine"}, {0, "helpCtxName", "hcMine"}},
       {}},
  };
  for (const NameCase& c : cases) {
    // Set before TextsAfter runs, so an edit that fails there is reported under the case's name
    // too.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TextsAfter(c), c.problems);
  }
}

// Whole scripts guard against false alarms: both examples must give an empty list. A failure
// prints the script's name but not the problems found.
TEST(FindProblems, TheExamplesHaveNoneButTheirUnsupportedKinds) {
  for (const char* name : {"allkinds.scp", "one_btn.scp"}) {
    LoadedScript script;
    dlgtest::LoadExample(name, script);
    EXPECT_TRUE(FindProblems(Document(script)).empty()) << name;
  }
}

}  // namespace
}  // namespace dlg
