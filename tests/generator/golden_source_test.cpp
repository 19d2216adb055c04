// The translator run end to end on scripts as the designer saves them: the
// source it writes must be, byte for byte, the one worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/generator/golden_fixtures.h"
#include "tests/generator/text_difference.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

class GoldenSource : public ::testing::TestWithParam<GoldenFixture> {};

TEST_P(GoldenSource, WritesTheExpectedBytes) {
  const GoldenFixture& fixture = GetParam();
  const std::string& name = fixture.name;
  TempDir dir;
  // Every fixture under the same upper-case names, extensions left to the run.
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kGoldenFolder / (name + ".scp")));

  const ProgramResult run = RunProgram(DLGWEAVE_PROGRAM, {"DEMO", "OUT"}, dir.Path());
  EXPECT_EQ(run.exitCode, fixture.exitCode) << run.out << run.err;

  const std::string expected = ReadFileBytes(kGoldenFolder / (name + ".src"));
  const std::string actual = ReadFileBytes(dir / "OUT.SRC");
  EXPECT_TRUE(expected == actual) << name << ".src: " << DescribeDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenSource, ::testing::ValuesIn(GoldenFixtures()),
                         [](const auto& info) { return info.param.name; });

// The folder holds pairs: no script without its source, and every fixture
// that ends otherwise than a plain one is in the folder.
TEST(GoldenFolder, HoldsEachScriptBesideItsSourceAndEveryException) {
  std::vector<std::string> names;
  for (const GoldenFixture& fixture : GoldenFixtures()) {
    names.push_back(fixture.name);
    EXPECT_TRUE(std::filesystem::is_regular_file(kGoldenFolder / (fixture.name + ".src")))
        << fixture.name << ".scp has no .src beside it";
  }
  EXPECT_GE(names.size(), 16u);
  for (const GoldenException& exception : kGoldenExceptions) {
    EXPECT_NE(std::find(names.begin(), names.end(), exception.name), names.end())
        << exception.name << " is listed but not in the folder";
  }
}

TEST(DescribeDifference, NamesTheFirstDifferingLineAndShowsCarriageReturns) {
  const std::string report = DescribeDifference("a\r\nb\r\nc\r\n", "a\r\nb\nc\r\n");
  EXPECT_NE(report.find("line 2"), std::string::npos) << report;
  EXPECT_NE(report.find("- b\\r\\n"), std::string::npos) << report;
  EXPECT_NE(report.find("+ b\\n"), std::string::npos) << report;
  EXPECT_EQ(DescribeDifference("same\r\n", "same\r\n"), "");
}

}  // namespace
}  // namespace dlgtest
