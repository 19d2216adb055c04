// The generated source is read by a Pascal compiler in the end. Each golden
// script a designer would save is translated, wrapped into a program that
// uses a stand-in for the view library, and compiled with Free Pascal;
// warnings count as errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/generator/golden_fixtures.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

namespace fs = std::filesystem;

const std::string kGoldenDir = std::string(TEST_DATA_DIR) + "/golden/";
const std::string kStandInDir = std::string(TEST_DATA_DIR) + "/pascal";

// Wraps `source` (with the application's `prelude`) into a program that uses
// the stand-in unit and compiles it in `dir`.
ProgramResult CompileWithStandIn(const std::string& compiler, const TempDir& dir,
                                 const std::string& prelude, const std::string& source) {
  WriteFileBytes(dir / "prelude.inc", prelude);
  WriteFileBytes(dir / "dialog.inc", source);
  WriteFileBytes(dir / "check.pas",
                 "program GeneratedCheck;\r\nuses DlgStub;\r\n{$I prelude.inc}\r\n"
                 "{$I dialog.inc}\r\nbegin\r\nend.\r\n");
  return RunProgram(compiler,
                    {"-Sew", "-vew", "-Fu" + kStandInDir, "-FU" + dir.Path().string(), "check.pas"},
                    dir.Path());
}

class GeneratedPascal : public ::testing::TestWithParam<GoldenFixture> {};

TEST_P(GeneratedPascal, CompilesAgainstTheStandInLibrary) {
  const std::string compiler = FPC_PROGRAM;
  DLGTEST_REQUIRE_TOOL(compiler, "fp-compiler");
  const std::string name(GetParam().name);
  TempDir dir;
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kGoldenDir + name + ".scp"));
  const ProgramResult run = RunProgram(DLGWEAVE_PROGRAM, {"DEMO", "OUT"}, dir.Path());
  ASSERT_EQ(run.exitCode, GetParam().exitCode) << run.out << run.err;

  // The application's own constants and types, where the script uses any.
  const fs::path prelude = kGoldenDir + name + ".pre";
  const std::string source = ReadFileBytes(dir / "OUT.SRC");
  const ProgramResult compile =
      CompileWithStandIn(compiler, dir, fs::exists(prelude) ? ReadFileBytes(prelude) : "", source);
  EXPECT_EQ(compile.exitCode, 0) << name << ":\n"
                                 << compile.out << compile.err << "--- generated source:\n"
                                 << source;
}

// The bundled examples a designer would save compile too; the classes of
// their own application are declared in examples/<name>.pre here.
TEST(GeneratedPascalExamples, BundledExamplesCompile) {
  const std::string compiler = FPC_PROGRAM;
  DLGTEST_REQUIRE_TOOL(compiler, "fp-compiler");
  const std::string examples = std::string(TEST_DATA_DIR) + "/../../examples/";
  for (const std::string name : {"one_btn", "allkinds"}) {
    TempDir dir;
    WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(examples + name + ".scp"));
    const ProgramResult run = RunProgram(DLGWEAVE_PROGRAM, {"DEMO", "OUT"}, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << name << ": " << run.out << run.err;
    const fs::path prelude = std::string(TEST_DATA_DIR) + "/examples/" + name + ".pre";
    const std::string source = ReadFileBytes(dir / "OUT.SRC");
    const ProgramResult compile = CompileWithStandIn(
        compiler, dir, fs::exists(prelude) ? ReadFileBytes(prelude) : "", source);
    EXPECT_EQ(compile.exitCode, 0) << name << ":\n" << compile.out << compile.err;
  }
}

// The check itself must fail a source that does not pair its parentheses,
// as a cluster without items would without its "Nil" argument.
TEST(GeneratedPascalCheck, RejectsASourceWithUnpairedParentheses) {
  const std::string compiler = FPC_PROGRAM;
  DLGTEST_REQUIRE_TOOL(compiler, "fp-compiler");
  TempDir dir;
  const ProgramResult compile = CompileWithStandIn(
      compiler, dir, "",
      "function MakeDialog : PDialog;\r\nvar\r\n  Dialog : PDialog;\r\n  R : TRect;\r\n"
      "  Control : PView;\r\n\r\nbegin\r\n\r\n"
      "Control := New(PCheckBoxes, Init(R,  Nil)));\r\n"
      "MakeDialog := Dialog;\r\nend;\r\n");
  EXPECT_NE(compile.exitCode, 0) << compile.out;
}

std::vector<GoldenFixture> DesignerSavedFixtures() {
  std::vector<GoldenFixture> saved;
  for (const GoldenFixture& fixture : GoldenFixtures()) {
    if (fixture.designerSaved) saved.push_back(fixture);
  }
  return saved;
}

INSTANTIATE_TEST_SUITE_P(Scripts, GeneratedPascal, ::testing::ValuesIn(DesignerSavedFixtures()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dlgtest
