// Saving what was loaded loses nothing: a script in the designer's own
// layout comes back byte for byte, and any script the loader accepts comes
// back as the same records, translated to the same source.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/synthetic_inputs.h"
#include "scriptreader/kind_table.h"
#include "scriptwriter/script_lines.h"
#include "scriptwriter/script_writer.h"
#include "tests/scriptwriter/loaded_text.h"
#include "tests/support/program_runner.h"

namespace dlg {
namespace {

namespace fs = std::filesystem;
using dlgtest::LoadText;

const fs::path kSourceRoot = fs::path(TEST_DATA_DIR) / ".." / "..";

std::vector<fs::path> ScriptsIn(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The longest line of `text`, its CR LF aside.
std::size_t LongestLine(const std::string& text) {
  std::size_t longest = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    longest = std::max(longest, end - start);
    start = end + 2;
  }
  return longest;
}

// A script the loader accepts, saved, loads to the same records,
// which translate to the same source, in lines the reader takes whole;
// and the saved text, being in canonical form, saves to itself.
void ExpectRoundTrip(const std::string& name, const std::string& text) {
  LoadedScript first;
  std::string refusal;
  ASSERT_TRUE(LoadText(text, first, {}, &refusal)) << name << ": " << refusal;
  const std::string saved = FormatScript(first);
  EXPECT_LE(LongestLine(saved), kScriptLineMax) << name;

  LoadedScript second;
  std::string messages;
  ASSERT_TRUE(LoadText(saved, second, {.keepTrailingBytes = true}, &messages))
      << name << ": " << messages << "\n" << saved;
  EXPECT_EQ(ScriptDifference(first, second), "") << name;
  EXPECT_EQ(dlgtest::SourceOf(second), dlgtest::SourceOf(first)) << name;
  EXPECT_EQ(FormatScript(second), saved) << name;
}

TEST(RoundTrip, TheExamplesAreInCanonicalForm) {
  const auto examples = ScriptsIn(kSourceRoot / "examples", ".scp");
  ASSERT_EQ(examples.size(), 3u);
  for (const fs::path& path : examples) {
    const std::string text = dlgtest::ReadFileBytes(path);
    LoadedScript script;
    ASSERT_TRUE(LoadText(text, script, {.keepTrailingBytes = true})) << path;
    EXPECT_EQ(FormatScript(script), text) << path;
  }
}

TEST(RoundTrip, TheWorkedExampleScripts) {
  const auto scripts = ScriptsIn(kSourceRoot / "tests" / "generator" / "golden", ".scp");
  ASSERT_FALSE(scripts.empty());
  for (const fs::path& path : scripts) {
    ExpectRoundTrip(path.filename().string(), dlgtest::ReadFileBytes(path));
  }
}

TEST(RoundTrip, GeneratedScriptsOfEveryKind) {
  ExpectRoundTrip("synthetic 1", dlgbench::SyntheticScript(1));
  ExpectRoundTrip("synthetic 300", dlgbench::SyntheticScript(300));
}

// Scripts far from the canonical layout: tokens spread any way, escapes,
// continuations, texts broken over lines, numbers out of their width.
TEST(RoundTrip, ScriptsOutOfTheCanonicalLayout) {
  const std::string common =
      "\"T\"\t\"P\" -1 70000 -32769 5 -1 0 1 2 3 4 \"a\" \"b\" \"\" \"\" \"\" \"z\" \"h\" \"d\" "
      "\"V\"";
  const std::string dialog = "SCRIPT1\r\n\"lead\"+\r\n\r\n  \"ing\" 99 256 " + common +
                             " 0 5 \"F\" \"\" \"open\r\n  line\"\r\n";
  const std::string controls[] = {
      "1 " + common + " \"cm\" \"O\\\"K\\\\\" 65536 -1",
      "4 " + common + " 5 -256 \"PV\" 7 \"###\"",
      "4 " + common + " 5 2 \"PV\" \"args\" 1 2 3 4 5 6 7 -8",
      "4 " + common + " 5 3 \"PV\" \"args\"",
      "4 " + common + " 5 4 \"PV\"",
      "7 " + common + " \"\" 1 -2 3 -4",
      "9 " + common + " -1 -1",
      "10 " + common + " 2 5 \"x\\ty\" \"\" 1039 300 \"ab\"",
      "12 " + common + " \"Buf\" 10 \"S\" \"T\"",
      "13 " + common,
  };
  std::string all = dialog;
  for (const std::string& control : controls) {
    ExpectRoundTrip(control, dialog + control + " -1 trailing\r\n");
    all += control + "\r\n";
  }
  ExpectRoundTrip("all of them", all + "0");
}

}  // namespace
}  // namespace dlg
