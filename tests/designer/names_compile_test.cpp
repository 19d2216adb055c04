// The problems list against the compiler itself: a well-formed dialog whose
// names are changed one field at a time to values from a table (names in
// mixed case, spaces, a leading digit, punctuation, letters outside ASCII,
// reserved words, empty, long, a name another thing already has, a bare
// number), each script run through `dlgedit --check`, dlgweave and Free
// Pascal against the library stand-in. `--check` must pass exactly the
// scripts whose source compiles: a missed problem and a false alarm both
// fail. A name the table holds as a name of the program's own is declared
// by the program's prelude, as the program would. The link fields are left
// out: the list holds a link to what the designer meant, a control made
// before it, which is more than the compiler asks (its typecast takes
// almost any name).
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "designer/editor.h"
#include "scriptwriter/script_writer.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

using dlgtest::ProgramResult;
using dlgtest::RunningProgram;
using dlgtest::TempDir;

// Control indices of the base dialog, in creation order.
enum Control : std::size_t {
  kButton,
  kText,
  kInput,
  kLabel,
  kHistory,
  kBoxes,
  kRadios,
  kStates,
  kBar,
  kList,
  kMemo,
};

// A dialog with a control of every kind the library offers, whose source
// compiles against the stand-in as it is: the names of new controls, data
// fields where the kinds hold data, a range validator, an option.
Editor BaseDialog() {
  Editor editor;
  editor.SetBounds(kDialogIndex, {0, 0, 78, 23});
  const struct {
    ItemKind kind;
    int column, row;
  } placed[] = {
      {kButtonKind, 1, 1},        {kStaticTextKind, 12, 1}, {kInputLineKind, 12, 4},
      {kLabelKind, 1, 4},         {kHistoryKind, 33, 4},    {kCheckBoxesKind, 1, 6},
      {kRadioButtonsKind, 16, 6}, {kMultiStateKind, 31, 6}, {kScrollBarKind, 22, 9},
      {kListBoxKind, 1, 9},       {kMemoKind, 24, 9},
  };
  for (const auto& p : placed) editor.Add(p.kind, p.column, p.row);
  editor.SetField(kInput, "dataFieldName", "Age");
  editor.SetField(kInput, "optionIds[1]", "ofSelectable");
  editor.SetField(kInput, "validatorKind", std::int64_t{kRangeValidator});
  editor.SetField(kInput, "validatorClass", "PRangeValidator");
  editor.SetField(kLabel, "linkName", "InputLine1");
  editor.SetField(kBoxes, "dataFieldName", "Style");
  editor.SetField(kList, "dataFieldName", "Choice");
  editor.SetField(kList, "scrollBarName", "ScrollBar1");
  editor.SetField(kMemo, "dataFieldName", "NotesLength");
  editor.SetField(kMemo, "bufferFieldName", "NotesText");
  editor.SetField(kDialogIndex, "helpCtxName", "");
  return editor;
}

// How the program would declare a name of its own standing in a field.
enum class Own { kNothing, kClass, kNumber, kValidator, kDialogClass };

struct FieldCase {
  std::size_t item;
  const char* field;
  Own own;
  const char* made;  // the class a program's own class stands for
};

const FieldCase kFields[] = {
    {kDialogIndex, "varName", Own::kNothing, ""},
    {kDialogIndex, "className", Own::kDialogClass, "PDialog"},
    {kDialogIndex, "dataFieldName", Own::kNothing, ""},
    {kDialogIndex, "functionName", Own::kNothing, ""},
    {kDialogIndex, "helpCtxName", Own::kNumber, ""},
    {kDialogIndex, "optionIds[1]", Own::kNumber, ""},
    {kButton, "varName", Own::kNothing, ""},
    {kButton, "className", Own::kClass, "PButton"},
    {kButton, "commandName", Own::kNumber, ""},
    {kButton, "helpCtxName", Own::kNumber, ""},
    {kText, "className", Own::kClass, "PgStaticText"},
    {kText, "optionIds[1]", Own::kNumber, ""},
    {kInput, "varName", Own::kNothing, ""},
    {kInput, "className", Own::kClass, "PgInputLine"},
    {kInput, "dataFieldName", Own::kNothing, ""},
    {kInput, "optionIds[2]", Own::kNumber, ""},
    {kInput, "validatorClass", Own::kValidator, "PRangeValidator"},
    {kLabel, "className", Own::kClass, "PgLabel"},
    {kBoxes, "varName", Own::kNothing, ""},
    {kBoxes, "className", Own::kClass, "PCheckBoxes"},
    {kBoxes, "dataFieldName", Own::kNothing, ""},
    {kStates, "className", Own::kClass, "PMultiCheckBoxes"},
    {kBar, "varName", Own::kNothing, ""},
    {kList, "dataFieldName", Own::kNothing, ""},
    {kMemo, "bufferFieldName", Own::kNothing, ""},
    {kMemo, "helpCtxName", Own::kNumber, ""},
};

struct Value {
  std::string text;
  bool programsOwn;  // an identifier the program may declare for itself
  bool inOptions = true;
};

std::vector<Value> Values() {
  return {
      {"NewName", true},
      {"nEW_nAME2", true},
      {"my line", false},
      {"9Lives", false},
      {"No~t~es", false},
      {"a-b", false},
      {"x{y", false},
      {"Tab\tName", false},
      {"Gr\x81n", false},  // a letter of the display's character set, not ASCII
      {"end", false},
      {"BEGIN", false},
      {"Record", false},
      {"", false},
      {std::string(64, 'L'), true},
      {"L" + std::string(129, 'x'), true},
      {"7", false},
      // In an option expression the compiler folds a sign into the
      // arithmetic; the list reads options as names or unsigned numbers.
      {"-1", false, false},
      {"Dialog", true},   // the dialog's variable
      {"Button1", true},  // another control's variable
      {"R", true},
      {"PButton", false},  // a class of the library
      {"Integer", false},  // a type of Pascal's own
  };
}

std::string Declaration(const FieldCase& field, const std::string& name) {
  switch (field.own) {
    case Own::kClass:
    case Own::kValidator:
    case Own::kDialogClass: return "type\r\n  " + name + " = " + field.made + ";\r\n";
    case Own::kNumber: return "const\r\n  " + name + " = 1;\r\n";
    case Own::kNothing: break;
  }
  return {};
}

// One changed script on its way through the three programs.
struct Trial {
  std::string what;
  TempDir dir;
  RunningProgram check;
  RunningProgram compile;
  bool done = false;
  int checkCode = -1;
  std::string checkOut;
  int compileCode = -1;
  std::string compileOut;
  std::string source;

  void Finish() {
    if (done) return;
    const ProgramResult checked = dlgtest::WaitProgram(check);
    checkCode = checked.exitCode;
    checkOut = checked.out + checked.err;
    const ProgramResult compiled = dlgtest::WaitProgram(compile);
    compileCode = compiled.exitCode;
    compileOut = compiled.out + compiled.err;
    done = true;
  }
};

class NamesAgainstTheCompiler : public ::testing::TestWithParam<FieldCase> {
 protected:
  static void SetUpTestSuite() {
    if (std::string(FPC_PROGRAM).empty()) return;
    unitDir_ = new TempDir;
    const ProgramResult unit =
        dlgtest::RunProgram(FPC_PROGRAM,
                            {"-Sew", "-vew", "-FU" + unitDir_->Path().string(),
                             std::string(TEST_DATA_DIR) + "/../generator/pascal/dlgstub.pas"},
                            unitDir_->Path());
    ASSERT_EQ(unit.exitCode, 0) << unit.out;
  }
  static void TearDownTestSuite() {
    delete unitDir_;
    unitDir_ = nullptr;
  }

  static TempDir* unitDir_;
};
TempDir* NamesAgainstTheCompiler::unitDir_ = nullptr;

TEST_P(NamesAgainstTheCompiler, CheckPassesExactlyWhatCompiles) {
  DLGTEST_REQUIRE_TOOL(FPC_PROGRAM, "fp-compiler");
  const FieldCase& field = GetParam();
  std::vector<Value> values = Values();
  values.insert(values.begin(), {"", false});  // first the base dialog itself
  std::vector<std::unique_ptr<Trial>> trials;
  for (std::size_t v = 0; v < values.size(); ++v) {
    Editor editor = BaseDialog();
    const Value& value = values[v];
    auto trial = std::make_unique<Trial>();
    trial->what = v == 0 ? "the base dialog" : "\"" + value.text + "\"";
    if (!value.inOptions && std::string_view(field.field).starts_with("optionIds")) continue;
    if (v > 0 && !editor.SetField(field.item, field.field, value.text)) {
      // The value is the field's already: the base dialog says for it.
      continue;
    }
    LoadedScript script;
    editor.Doc().WriteTo(script);
    dlgtest::WriteFileBytes(trial->dir / "DEMO.SCP", FormatScript(script));
    trial->check =
        dlgtest::StartProgram(DLGEDIT_PROGRAM, {"DEMO.SCP", "--check"}, trial->dir.Path());
    const ProgramResult weave =
        dlgtest::RunProgram(DLGWEAVE_PROGRAM, {"DEMO", "OUT"}, trial->dir.Path());
    ASSERT_EQ(weave.exitCode, 0) << trial->what << weave.out << weave.err;
    trial->source = dlgtest::ReadFileBytes(trial->dir / "OUT.SRC");
    const std::string prelude =
        v > 0 && value.programsOwn ? Declaration(field, value.text) : std::string();
    dlgtest::WriteFileBytes(trial->dir / "prelude.inc", prelude);
    dlgtest::WriteFileBytes(trial->dir / "dialog.inc", trial->source);
    dlgtest::WriteFileBytes(trial->dir / "check.pas",
                            "program GeneratedCheck;\r\nuses DlgStub;\r\n{$I prelude.inc}\r\n"
                            "{$I dialog.inc}\r\nbegin\r\nend.\r\n");
    trial->compile = dlgtest::StartProgram(FPC_PROGRAM,
                                           {"-Sew", "-vew", "-s", "-Fu" + unitDir_->Path().string(),
                                            "-FU" + trial->dir.Path().string(), "check.pas"},
                                           trial->dir.Path());
    trials.push_back(std::move(trial));
    // A few compilers at a time, as many as a shared machine spares.
    if (trials.size() % 4 == 0) {
      for (auto& t : trials) t->Finish();
    }
  }
  for (auto& t : trials) {
    t->Finish();
    EXPECT_EQ(t->checkCode == 0, t->compileCode == 0)
        << field.field << " of item " << field.item + 1 << " set to " << t->what << "\n"
        << "--check says:\n"
        << t->checkOut << "the compiler says:\n"
        << t->compileOut << "--- the source:\n"
        << t->source;
  }
}

std::string CaseName(const ::testing::TestParamInfo<FieldCase>& info) {
  std::string name =
      info.param.item == kDialogIndex ? "Dialog" : "Control" + std::to_string(info.param.item + 1);
  for (const char c : std::string(info.param.field)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Fields, NamesAgainstTheCompiler, ::testing::ValuesIn(kFields), CaseName);

}  // namespace
}  // namespace dlg
