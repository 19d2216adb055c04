// Saving what was loaded loses nothing: a script in the designer's own
// layout comes back byte for byte, and any script the loader accepts comes
// back as the same records, translated to the same source.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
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
// The bytes behind the end marker are kept as well, unless they start with
// a digit, which the marker's line end then has to keep apart.
void ExpectRoundTrip(const std::string& name, const std::string& text) {
  LoadedScript first;
  std::string refusal;
  ASSERT_TRUE(LoadText(text, first, {.keepTrailingBytes = true}, &refusal))
      << name << ": " << refusal;
  const std::string saved = FormatScript(first);
  const std::string& trailing = *first.trailingBytes;
  EXPECT_LE(LongestLine(saved.substr(0, saved.size() - trailing.size())), kScriptLineMax) << name;

  LoadedScript second;
  std::string messages;
  ASSERT_TRUE(LoadText(saved, second, {.keepTrailingBytes = true}, &messages))
      << name << ": " << messages << "\n"
      << saved;
  EXPECT_EQ(ScriptDifference(first, second), "") << name;
  EXPECT_EQ(dlgtest::SourceOf(second), dlgtest::SourceOf(first)) << name;
  EXPECT_EQ(FormatScript(second), saved) << name;
  if (trailing.empty() || trailing.front() < '0' || trailing.front() > '9') {
    EXPECT_EQ(second.trailingBytes, first.trailingBytes) << name;
  }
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

// The worked examples are in the canonical layout but for three, which
// write -1 for an unsigned word (an event mask, a command, a count).
TEST(RoundTrip, TheWorkedExampleScripts) {
  const std::set<std::string> notCanonical = {"clusters.scp", "long_names_and_extreme_bounds.scp",
                                              "numeric_control.scp"};
  const auto scripts = ScriptsIn(kSourceRoot / "tests" / "generator" / "golden", ".scp");
  ASSERT_FALSE(scripts.empty());
  for (const fs::path& path : scripts) {
    const std::string name = path.filename().string();
    const std::string text = dlgtest::ReadFileBytes(path);
    ExpectRoundTrip(name, text);
    LoadedScript script;
    ASSERT_TRUE(LoadText(text, script, {.keepTrailingBytes = true})) << name;
    EXPECT_EQ(FormatScript(script) == text, !notCanonical.contains(name)) << name;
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

// Scripts that the reader takes otherwise than they look: lines cut at
// 255 characters (a string or a number running on into the next line, a
// quote in column 255 that closes nothing), kind and validator numbers
// judged on their low 8 bits, counts that bring no texts, end markers
// beyond the kinds. Each is saved as what was read; where the own fields
// come out in a form of their own, the expected line is given.
// An opening quote and `n` times `c`.
std::string Opened(std::size_t n, char c) { return std::string(1, '"').append(n, c); }

TEST(RoundTrip, ScriptsTheReaderTakesOtherwiseThanTheyLook) {
  const std::string common =
      "\"T\" \"P\"\r\n1 1 5 2\r\n0 0 0 0 0 0\r\n\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" "
      "\"V\"\r\n";
  const std::string dialog = "SCRIPT1\r\n\"x\" 1\r\n0\r\n" + common + "2 5 \"F\" \"\" \"t\"\r\n";
  struct Case {
    const char* what;
    std::string script;   // behind the dialog
    std::string ownLine;  // the first control's own fields as saved; empty: not checked
  } cases[] = {
      // 254 b's, then the next line's "more" up to the 255-character cut.
      {"a string cut at the 255th character goes on in the next line",
       "5\r\n" + common + Opened(300, 'b') + "\" \"L\"\r\nmore\" \"K\"\r\n-1\r\n",
       Opened(251, 'b') + "\"+\r\n\"bbbm\" \"K\"\r\n"},
      {"a quote in column 255 closes nothing",
       "5\r\n" + common + Opened(253, 'a') + "\"lost\r\n\" \"L\"\r\n-1\r\n",
       Opened(251, 'a') + "\"+\r\n\"aa\\\"\" \"L\"\r\n"},
      {"a kind number running on into the next line",
       std::string(254, ' ') + "1lost\r\n3 " + common + "-1\r\n", ""},
      {"a continued string, a string over two lines",
       "5\r\n" + common + "\"ab\"+\r\n\r\n  \"cd\" \"two\r\n lines\"\r\n-1\r\n",
       "\"abcd\" \"two\\n lines\"\r\n"},
      {"kind 257 is a button", "257\r\n" + common + "\"cm\" \"OK\" 0 1\r\n-1\r\n",
       "\"cm\" \"OK\" 0 1\r\n"},
      {"a count of -1 brings no texts", "10\r\n" + common + "-1 -1\r\n1039 3 \"ab\"\r\n-1\r\n",
       "65535 -1\r\n1039 3 \"ab\"\r\n"},
      {"a count of 65536 is 0", "8\r\n" + common + "65536 0\r\n-1\r\n", "0 0\r\n"},
      {"validator kind 200 is none", "4\r\n" + common + "10 200 \"PV\"\r\n-1\r\n",
       "10 -56 \"PV\"\r\n"},
      {"validator kind 256 is a picture", "4\r\n" + common + "10 256 \"PV\" 7 \"#\"\r\n-1\r\n",
       "10 0 \"PV\" 7 \"#\"\r\n"},
      {"validator kind -255 is a range", "4\r\n" + common + "10 -255 \"PV\" -5 5 -1\r\n-1\r\n",
       "10 1 \"PV\" -5 5 65535\r\n"},
      {"validator kind -254 is a character set",
       "4\r\n" + common + "10 -254 \"PV\" \"a\" 1 2 3 4 5 6 7 -8\r\n-1\r\n",
       "10 2 \"PV\" \"a\" 1 2 3 4 5 6 7 -8\r\n"},
      {"end marker 200", "200 notes\r\n", ""},
      {"end marker -256", "-256\r\n", ""},
      {"an end marker ending a line of 255", std::string(253, ' ') + "-1 and the rest\r\nnotes\r\n",
       ""},
      {"digits behind the marker's line", std::string(253, ' ') + "-17 more\r\nnotes", ""},
      {"a long line behind the marker", "-1 " + std::string(400, 'n') + "\r\n", ""},
  };
  for (const Case& c : cases) {
    ExpectRoundTrip(c.what, dialog + c.script);
    if (c.ownLine.empty()) continue;
    LoadedScript script;
    ASSERT_TRUE(LoadText(dialog + c.script, script, {.keepTrailingBytes = true})) << c.what;
    const std::string saved = FormatScript(script);
    const std::size_t own = saved.find("\"\" \"\" \"V\"\r\n", saved.find("\r\n\"T\" \"P\"", 20));
    ASSERT_NE(own, std::string::npos) << c.what;
    EXPECT_EQ(saved.substr(own + 11, c.ownLine.size()), c.ownLine) << c.what << "\n" << saved;
  }
}

}  // namespace
}  // namespace dlg
