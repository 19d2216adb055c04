// A dialog made on a terminal from nothing but new controls: its script
// translates, and the source compiles against the stand-in of the view
// library.
#include <gtest/gtest.h>

#include "tests/dlgedit/tmux_pane.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

TEST(DlgeditOnATerminal, EveryKindAddedToANewDialogTranslatesAndCompiles) {
  REQUIRE_TMUX();
  const std::string compiler = FPC_PROGRAM;
  DLGTEST_REQUIRE_TOOL(compiler, "fp-compiler");
  TempDir dir;
  TmuxPane pane(dir, Editor("NEW"));
  ASSERT_TRUE(pane.WaitFor(" dlgedit  NEW.SCP")) << pane.Screen();
  for (int kind = 1; kind <= 13; ++kind) {
    std::vector<std::string> keys = {"IC"};
    for (int down = 1; down < kind; ++down) keys.push_back("Down");
    keys.push_back("Enter");
    pane.Keys(keys);
  }
  ASSERT_TRUE(pane.WaitFor(" 13 scroll bar")) << pane.Screen();
  pane.Keys({"C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved NEW.SCP.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();

  // Kinds 3 and 7 are not the library's: the translation says so and ends
  // with 1, the source complete.
  const ProgramResult translated = RunProgram(DLGWEAVE_PROGRAM, {"NEW", "NEW"}, dir.Path());
  EXPECT_EQ(translated.exitCode, 1) << translated.out;
  EXPECT_NE(translated.out.find("UNSUPPORTED OBJECTS: TColourText, TNumberDial, "),
            std::string::npos);
  // The application declares the classes of the kinds the library lacks.
  WriteFileBytes(dir / "prelude.inc",
                 "type\r\n"
                 "  PStateBoxes = ^TStateBoxes;\r\n"
                 "  TStateBoxes = object(TMultiCheckBoxes)\r\n  end;\r\n"
                 "  PNumberDial = ^TNumberDial;\r\n"
                 "  TNumberDial = object(TView)\r\n"
                 "    constructor Init(var Bounds: TRect; AStep: Word; AMin, AMax: LongInt;\r\n"
                 "                     AValue: Word);\r\n  end;\r\n"
                 "constructor TNumberDial.Init(var Bounds: TRect; AStep: Word;\r\n"
                 "                             AMin, AMax: LongInt; AValue: Word);\r\n"
                 "begin\r\nend;\r\n");
  WriteFileBytes(dir / "check.pas",
                 "program EveryKind;\r\nuses DlgStub;\r\n{$I prelude.inc}\r\n{$I NEW.SRC}\r\n"
                 "begin\r\nend.\r\n");
  const ProgramResult compiled = RunProgram(
      compiler, {"-Sew", "-vew", "-Fu" + kStandInDir, "-FU" + dir.Path().string(), "check.pas"},
      dir.Path());
  EXPECT_EQ(compiled.exitCode, 0) << compiled.out << compiled.err << ReadFileBytes(dir / "NEW.SRC");
}

}  // namespace
}  // namespace dlgtest
