// The source generated from a control of every kind, added to a new dialog
// as the designer adds it, compiles against the stand-in for the view
// library.
#include <gtest/gtest.h>

#include <string>

#include "common/text_output.h"
#include "generator/dialog_source.h"
#include "tests/designer/every_kind.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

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
