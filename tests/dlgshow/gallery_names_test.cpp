// The gallery's index.html over inputs whose names are hostile to a page:
// still valid UTF-8 that an HTML parser reads without an encoding error,
// each name shown as its text and linked to its picture.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/external_tool.h"
#include "tests/support/hostile_names.h"
#include "tests/support/program_runner.h"

namespace {

const std::string kExamplesDir = std::string(TEST_DATA_DIR) + "/../../examples/";

TEST(GalleryNames, HostileNamesAreTextInValidUtf8AndLinkedPercentEncoded) {
  DLGTEST_REQUIRE_TOOL(XMLLINT_PROGRAM, "libxml2-utils");
  dlgtest::TempDir dir;
  std::filesystem::create_directory(dir / "in");
  const std::string script = dlgtest::ReadFileBytes(kExamplesDir + "one_btn.scp");
  for (const dlgtest::HostileName& name : dlgtest::HostileNames()) {
    dlgtest::WriteFileBytes(dir / "in" / name.file, script);
  }
  const dlgtest::ProgramResult run =
      dlgtest::RunProgram(DLGSHOW_PROGRAM, {"in", "-o", "out/"}, dir.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // The only complaint of libxml2's HTML parser is the newer element it
  // does not know; bytes that are no UTF-8 would be one more.
  const dlgtest::ProgramResult lint =
      dlgtest::RunProgram(XMLLINT_PROGRAM, {"--html", "--noout", "out/index.html"}, dir.Path());
  std::istringstream complaints(lint.err);
  for (std::string line; std::getline(complaints, line);) {
    if (line.find("error") == std::string::npos) continue;
    EXPECT_NE(line.find("Tag section invalid"), std::string::npos) << line;
  }

  // The parsed page: each heading's text is the name, each picture's link
  // its percent-encoded file. Inputs are listed in the order of their names.
  const dlgtest::ProgramResult headings = dlgtest::RunProgram(
      XMLLINT_PROGRAM, {"--html", "--xpath", "//h2/text()", "out/index.html"}, dir.Path());
  const dlgtest::ProgramResult links = dlgtest::RunProgram(
      XMLLINT_PROGRAM, {"--html", "--xpath", "//img/@src", "out/index.html"}, dir.Path());
  for (const dlgtest::HostileName& name : dlgtest::HostileNames()) {
    std::string shown;  // as xmllint writes a text node back out
    for (const char c : "in/" + name.shown) {
      shown += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    }
    EXPECT_NE(headings.out.find(shown + "\n"), std::string::npos) << shown << "\n" << headings.out;
    EXPECT_NE(links.out.find(" src=\"" + name.link + "\"\n"), std::string::npos)
        << name.link << "\n"
        << links.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / (name.file + ".png"))) << name.file;
  }
}

}  // namespace
