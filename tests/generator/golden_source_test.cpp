// The translator run end to end on scripts as the designer saves them: the
// source it writes must be, byte for byte, the one worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/generator/golden_fixtures.h"
#include "tests/generator/text_difference.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

const std::string kGoldenDir = std::string(TEST_DATA_DIR) + "/golden/";

class GoldenSource : public ::testing::TestWithParam<GoldenFixture> {};

TEST_P(GoldenSource, WritesTheExpectedBytes) {
  const GoldenFixture& fixture = GetParam();
  const std::string name(fixture.name);
  TempDir dir;
  // Every fixture under the same upper-case names, extensions left to the run.
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kGoldenDir + name + ".scp"));

  const ProgramResult run = RunProgram(DLGWEAVE_PROGRAM, {"DEMO", "OUT"}, dir.Path());
  EXPECT_EQ(run.exitCode, fixture.exitCode) << run.out << run.err;

  const std::string expected = ReadFileBytes(kGoldenDir + name + ".src");
  const std::string actual = ReadFileBytes(dir / "OUT.SRC");
  EXPECT_TRUE(expected == actual) << name << ".src: " << DescribeDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenSource, ::testing::ValuesIn(kGoldenFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DescribeDifference, NamesTheFirstDifferingLineAndShowsCarriageReturns) {
  const std::string report = DescribeDifference("a\r\nb\r\nc\r\n", "a\r\nb\nc\r\n");
  EXPECT_NE(report.find("line 2"), std::string::npos) << report;
  EXPECT_NE(report.find("- b\\r\\n"), std::string::npos) << report;
  EXPECT_NE(report.find("+ b\\n"), std::string::npos) << report;
  EXPECT_EQ(DescribeDifference("same\r\n", "same\r\n"), "");
}

}  // namespace
}  // namespace dlgtest
