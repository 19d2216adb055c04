// Truncated and garbage scripts of every size from 0 to a few hundred bytes:
// each run ends with one of the documented outcomes, checked by rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "tests/support/program_runner.h"

namespace {

namespace fs = std::filesystem;
using dlgtest::ProgramResult;
using dlgtest::TempDir;

const std::string kDialogWithControls =
    "SCRIPT1\r\n\"demo\" 1\r\n0\r\n\"TDialog\" \"PDialog\" 10 2 50 12 0 0 0 0 0 0\r\n"
    "\"\" \"\" \"\" \"\" \"\" \"\" \"\" \"Data\" \"Dialog\"\r\n2 5 \"MakeDialog\" \"\" "
    "\"Sample\"\r\n"
    "1 \"TButton\" \"PButton\" 15 6 25 8 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" "
    "\"Control\" \"cmOK\" \"O\\\"K\" 0 1\r\n"
    "8 \"TCheckBoxes\" \"PCheckBoxes\" 2 2 20 4 0 0 0 0 0 0 \"\" \"\" \"\" \"\" \"\" \"\" \"\" "
    "\"Boxes\" \"Control\" 2 -1 \"One\"+\r\n \"more\" \"Two\"\r\n-1\r\n";

// Whether `line` is a caret line: blanks, then the caret before or after
// "Line N Error, " and one of the lexer's or loader's messages.
bool IsCaretLine(const std::string& line) {
  static const char* const kMessages[] = {
      "Unexpected end of file",   "Quoted string expected", "Quoted string continuation expected",
      "Number expected",          "Numerical error",        "First item is not TDialog type",
      "Unrecognized control type"};
  std::string text = line.substr(
      line.find_first_not_of(' ') == std::string::npos ? line.size() : line.find_first_not_of(' '));
  if (text.starts_with("^")) {
    text.erase(0, 1);
  } else if (text.ends_with("^")) {
    text.pop_back();
  } else {
    return false;
  }
  if (!text.starts_with("Line ")) return false;
  std::size_t at = 5;
  if (at < text.size() && text[at] == '-') ++at;
  const std::size_t digits = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  if (at == digits || text.compare(at, 8, " Error, ") != 0) return false;
  const std::string message = text.substr(at + 8);
  for (const char* known : kMessages) {
    if (message == known) return true;
  }
  return false;
}

// What a run may end with: a clean translation, or exit 1 with one of the
// loader's reports and no source file.
void ExpectDocumentedOutcome(const TempDir& dir, const ProgramResult& result,
                             const std::string& what) {
  const bool sourceExists = fs::exists(dir / "out.SRC");
  if (result.exitCode == 0) {
    EXPECT_EQ(result.out, "") << what;
    EXPECT_TRUE(sourceExists) << what;
    return;
  }
  EXPECT_EQ(result.exitCode, 1) << what << "\n" << result.err;
  EXPECT_FALSE(sourceExists) << what;
  EXPECT_EQ(result.err, "") << what;
  if (result.out == "File is not a valid script file\r\n") return;
  // The echoed line (no CR inside), then the caret line.
  const std::size_t echoEnd = result.out.find("\r\n");
  const bool twoLines = echoEnd != std::string::npos && result.out.ends_with("\r\n") &&
                        result.out.find('\r', echoEnd + 2) == result.out.size() - 2;
  ASSERT_TRUE(twoLines) << what << ": " << result.out;
  EXPECT_TRUE(IsCaretLine(result.out.substr(echoEnd + 2, result.out.size() - echoEnd - 4)))
      << what << ": " << result.out;
}

TEST(TranslatorDamagedInput, EveryTruncationOfAScript) {
  TempDir dir;
  for (std::size_t size = 0; size <= kDialogWithControls.size(); ++size) {
    dlgtest::WriteFileBytes(dir / "cut.scp", kDialogWithControls.substr(0, size));
    fs::remove(dir / "out.SRC");
    const ProgramResult result = dlgtest::RunProgram(DLGWEAVE_PROGRAM, {"cut", "out"}, dir.Path());
    ExpectDocumentedOutcome(dir, result, "cut at " + std::to_string(size));
  }
}

TEST(TranslatorDamagedInput, GarbageAfterAValidHeader) {
  TempDir dir;
  std::mt19937 random(20261222);
  const std::string alphabet = "\"\\+-0123456789 \t\r\nabc\x1a\x03";
  for (std::size_t size = 0; size <= 300; ++size) {
    std::string text = "SCRIPT1\r\n";
    for (std::size_t i = 0; i < size; ++i) {
      // Mostly characters the lexer cares about, sometimes any byte.
      text +=
          random() % 4 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
    }
    dlgtest::WriteFileBytes(dir / "junk.scp", text);
    fs::remove(dir / "out.SRC");
    const ProgramResult result = dlgtest::RunProgram(DLGWEAVE_PROGRAM, {"junk", "out"}, dir.Path());
    ExpectDocumentedOutcome(dir, result, "garbage of " + std::to_string(size) + " bytes");
  }
}

}  // namespace
