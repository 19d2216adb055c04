// A control of every kind added to a new dialog: the defaults give no
// problem but the kinds the library lacks, and the source generated from
// them compiles against the stand-in for the view library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_output.h"
#include "designer/editor.h"
#include "generator/dialog_source.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

// Where each kind goes in a dialog of 78 by 23 cells, by kind.
struct Placed {
  ItemKind kind;
  int column;
  int row;
};
constexpr Placed kEveryKind[] = {
    {kButtonKind, 1, 1},      {kStaticTextKind, 12, 1}, {kColorTextKind, 23, 1},
    {kInputLineKind, 1, 4},   {kLabelKind, 22, 4},      {kHistoryKind, 33, 4},
    {kNumericKind, 40, 4},    {kCheckBoxesKind, 1, 6},  {kRadioButtonsKind, 16, 6},
    {kMultiStateKind, 31, 6}, {kListBoxKind, 1, 9},     {kMemoKind, 22, 9},
    {kScrollBarKind, 53, 9},
};

Editor EveryKindAdded() {
  Editor editor;
  editor.SetBounds(kDialogIndex, {0, 0, 78, 23});
  for (const Placed& p : kEveryKind) editor.Add(p.kind, p.column, p.row);
  return editor;
}

TEST(NewControls, EveryKindComesWithNamesLinksAndBoundsAtTheCursor) {
  const Editor editor = EveryKindAdded();
  const Document& document = editor.Doc();
  ASSERT_EQ(document.Size(), 13u);
  EXPECT_EQ(document.Control(0).varName.View(), "Button1");
  EXPECT_EQ(document.Control(0).className.View(), "PButton");
  EXPECT_EQ(document.Control(3).typeName.View(), "TInputLine");
  EXPECT_EQ(BoundsOf(document.Control(3)), (Bounds{1, 4, 21, 5}));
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
  editor.SetField(0, "varName", "button2");
  editor.Add(kButtonKind, 1, 3);
  editor.Add(kButtonKind, 1, 5);
  EXPECT_EQ(editor.Doc().Control(1).varName.View(), "Button1");
  EXPECT_EQ(editor.Doc().Control(2).varName.View(), "Button3");
}

// The application's class for the numeric control, a kind the library does
// not offer; every other kind comes with a class of the library.
constexpr const char* kPrelude =
    "type\r\n"
    "  PNumberDial = ^TNumberDial;\r\n"
    "  TNumberDial = object(TView)\r\n"
    "    constructor Init(var Bounds: TRect; A1: Word; A2, A3: LongInt; A4: Word);\r\n"
    "  end;\r\n"
    "constructor TNumberDial.Init(var Bounds: TRect; A1: Word; A2, A3: LongInt; A4: Word);\r\n"
    "begin\r\n"
    "  TView.Init(Bounds);\r\n"
    "end;\r\n";

TEST(NewControls, TheirGeneratedSourceCompiles) {
  const std::string compiler = FPC_PROGRAM;
  DLGTEST_REQUIRE_TOOL(compiler, "fp-compiler");
  LoadedScript script;
  EveryKindAdded().Doc().WriteTo(script);
  TextOutput source = TextOutput::InMemory();
  WriteDialogSource(script, source);

  dlgtest::TempDir dir;
  dlgtest::WriteFileBytes(dir / "prelude.inc", kPrelude);
  dlgtest::WriteFileBytes(dir / "dialog.inc", source.Text());
  dlgtest::WriteFileBytes(dir / "check.pas",
                          "program NewControls;\r\nuses DlgStub;\r\n{$I prelude.inc}\r\n"
                          "{$I dialog.inc}\r\nbegin\r\nend.\r\n");
  const std::string standIn = std::string(TEST_DATA_DIR) + "/../generator/pascal";
  const dlgtest::ProgramResult compile = dlgtest::RunProgram(
      compiler, {"-Sew", "-vew", "-Fu" + standIn, "-FU" + dir.Path().string(), "check.pas"},
      dir.Path());
  EXPECT_EQ(compile.exitCode, 0) << compile.out << compile.err << "--- generated source:\n"
                                 << source.Text();
}

}  // namespace
}  // namespace dlg
