// The words of a comparison for pairs of small scripts, written by hand
// from what each pair changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogdiff/script_comparison.h"
#include "tests/designer/designer_fixtures.h"

namespace dlg {
namespace {

using dlgtest::ControlTokens;
using dlgtest::ScriptWith;

// Builds pairs of small scripts from helpers that each write one control, compares them, and
// checks the outcome in two forms. The table test looks at the lines of words, in their order,
// through WordsOf, which loads both texts and compares the first as the old script with the second
// as the new. The later tests keep the comparison object itself, to check that a different layout
// yields no change and that entries, indexes and lookups agree.
std::string Button(const std::string& name, int left, int top, const std::string& title,
                   int width = 10) {
  // The last number is the buttonFlags word, 1 here, which the flag cases below expect to see
  // named bfDefault.
  return ControlTokens(1, "PButton", name, left, top, left + width, top + 2,
                       "\"cmOK\" \"" + title + "\" 0 1");
}
// An input line has no text to be matched by, which is why the renaming case expects it to be
// removed and added.
std::string Input(const std::string& name, int left, int top, int width) {
  return ControlTokens(4, "PInputLine", name, left, top, left + width, top + 1, "30 -1 \"\"");
}
std::string Label(const std::string& name, int left, int top, const std::string& text,
                  const std::string& link) {
  return ControlTokens(5, "PLabel", name, left, top, left + 8, top + 1,
                       "\"" + text + "\" \"" + link + "\"");
}
// The name is left empty, so the expected words give just the kind, as in "control 1 (static
// text)".
std::string Text(int left, int top, const std::string& text) {
  return ControlTokens(2, "PStaticText", "", left, top, left + 12, top + 1, "0 \"" + text + "\"");
}

std::vector<std::string> WordsOf(const std::string& before, const std::string& after) {
  LoadedScript a;
  LoadedScript b;
  dlgtest::LoadText(before, a);
  dlgtest::LoadText(after, b);
  return CompareScripts(a, b).Words();
}

// The words are compared as a whole list, so a missing line, an extra one or a different order all
// fail the case.
struct WordsCase {
  const char* what;
  std::string before;
  std::string after;
  std::vector<std::string> words;
};

TEST(Comparison, WordsOfEachSortOfChange) {
  const std::string ok = Button("OkButton", 15, 6, "OK");
  const std::string age = Input("AgeLine", 14, 3, 10);
  const std::string cancel = Button("CancelButton", 27, 6, "Cancel");
  // Controls are numbered from 1 in the new script, and "old control" numbers count in the old
  // one. Bounds read left,top and then width x height, so corners 15,6 and 25,8 give "15,6 10x2".
  // When OkButton goes from first to last, the other two keep their order between themselves, so
  // it alone is reported, "from 1 to 3". Of flags 17, the 1 is bfDefault and the remaining 16 has
  // no name, hence "$0010".
  const std::vector<WordsCase> cases = {
      {"the same script", ScriptWith(ok + age), ScriptWith(ok + age), {}},
      {"a field of one control",
       ScriptWith(ok + age),
       ScriptWith(ok + Input("AgeLine", 16, 3, 10)),
       {"control 2 (AgeLine, input line): bounds 14,3 10x1 -> 16,3 10x1"}},
      {"two fields, in the table's order",
       ScriptWith(ok),
       ScriptWith(Button("OkButton", 15, 7, "Accept")),
       {"control 1 (OkButton, button): bounds 15,6 10x2 -> 15,7 10x2",
        "control 1 (OkButton, button): title \"OK\" -> \"Accept\""}},
      {"the dialog's own fields come first",
       ScriptWith(ok),
       [&] {
         std::string s = ScriptWith(Button("OkButton", 15, 6, "Yes"));
         // The 8 characters are the title with its quotes. If the script held no such title, find
         // would return npos and replace would throw, so the case cannot quietly compare an
         // unchanged title.
         s.replace(s.find("\"Sample\""), 8, "\"Person\"");
         return s;
       }(),
       {"dialog: title \"Sample\" -> \"Person\"",
        "control 1 (OkButton, button): title \"OK\" -> \"Yes\""}},
      {"a control added in the middle",
       ScriptWith(ok + cancel),
       ScriptWith(ok + age + cancel),
       {"control 2 (AgeLine, input line): added at 14,3 10x1"}},
      {"a control removed, numbered in the old script",
       ScriptWith(ok + age + cancel),
       ScriptWith(ok + cancel),
       {"old control 2 (AgeLine, input line): removed, was at 14,3 10x1"}},
      {"a control moved in the creation order",
       ScriptWith(ok + age + cancel),
       ScriptWith(age + cancel + ok),
       {"control 3 (OkButton, button): moved in the creation order from 1 to 3"}},
      {"moved and changed",
       ScriptWith(ok + age + cancel),
       ScriptWith(age + cancel + Button("OkButton", 15, 6, "Fine")),
       {"control 3 (OkButton, button): moved in the creation order from 1 to 3",
        "control 3 (OkButton, button): title \"OK\" -> \"Fine\""}},
      {"a control whose telling fields all differ is removed and added",
       ScriptWith(Input("AgeLine", 14, 3, 10)),
       ScriptWith(Input("NameLine", 40, 9, 20)),
       {"old control 1 (AgeLine, input line): removed, was at 14,3 10x1",
        "control 1 (NameLine, input line): added at 40,9 20x1"}},
      {"a renamed control that keeps its text is matched by it; one without a text is not",
       ScriptWith(ok + Label("AgeLabel", 2, 3, "~A~ge", "AgeLine") + age),
       ScriptWith(ok + Label("YearsLabel", 2, 3, "~A~ge", "YearsLine") +
                  Input("YearsLine", 14, 3, 10)),
       {"control 2 (YearsLabel, label): varName \"AgeLabel\" -> \"YearsLabel\"",
        "control 2 (YearsLabel, label): linkName \"AgeLine\" -> \"YearsLine\"",
        "old control 3 (AgeLine, input line): removed, was at 14,3 10x1",
        "control 3 (YearsLine, input line): added at 14,3 10x1"}},
      {"controls without names are matched by text, then by nearby bounds",
       ScriptWith(Text(2, 2, "First") + Text(2, 4, "Second")),
       ScriptWith(Text(2, 2, "Primary") + Text(2, 5, "Second")),
       {"control 1 (static text): text \"First\" -> \"Primary\"",
        "control 2 (static text): bounds 2,4 12x1 -> 2,5 12x1"}},
      {"an unnamed control that loses its place to a text match is removed and added",
       ScriptWith(Text(2, 2, "First") + Text(2, 4, "Second")),
       ScriptWith(Text(2, 4, "Second") + Text(3, 2, "Primary")),
       {"old control 1 (static text): removed, was at 2,2 12x1",
        "control 2 (static text): added at 3,2 12x1"}},
      {"a flag word shows the names the generated code writes as well",
       ScriptWith(ok + Button("HelpButton", 27, 6, "Help")),
       ScriptWith(
           ControlTokens(1, "PButton", "OkButton", 15, 6, 25, 8, "\"cmOK\" \"OK\" 0 5") +
           ControlTokens(1, "PButton", "HelpButton", 27, 6, 37, 8, "\"cmOK\" \"Help\" 0 17")),
       {"control 1 (OkButton, button): buttonFlags 1 (bfDefault) -> 5 (bfDefault or bfBroadcast)",
        "control 2 (HelpButton, button): buttonFlags 1 (bfDefault) -> 17 (bfDefault or $0010)"}},
      {"a flag word cleared shows the name of none where the code has one",
       ScriptWith(ok),
       ScriptWith(ControlTokens(1, "PButton", "OkButton", 15, 6, 25, 8, "\"cmOK\" \"OK\" 0 0")),
       {"control 1 (OkButton, button): buttonFlags 1 (bfDefault) -> 0 (bfNormal)"}},
      {"a kind that changes is another control",
       ScriptWith(Button("Thing", 15, 6, "OK")),
       ScriptWith(Input("Thing", 15, 6, 10)),
       {"old control 1 (Thing, button): removed, was at 15,6 10x2",
        "control 1 (Thing, input line): added at 15,6 10x1"}},
      {"texts are shown with escapes for quotes, backslashes and other bytes",
       ScriptWith(Text(2, 2, "plain")),
       ScriptWith(Text(2, 2, "say \\\"\\\\\x81")),
       {"control 1 (static text): text \"plain\" -> \"say \\\"\\\\\\x81\""}},
  };
  // EXPECT lets the remaining cases run after a failure, and `what` tells which one failed.
  for (const WordsCase& c : cases) {
    EXPECT_EQ(WordsOf(c.before, c.after), c.words) << c.what;
  }
}

TEST(Comparison, LayoutAloneIsNoChange) {
  const std::string canonical = ScriptWith(Button("OkButton", 15, 6, "OK"));
  // The same records with other line breaks, blanks and number forms: a
  // 16-bit field keeps the low bits of 65537.
  std::string relaid = canonical;
  // Each count is the length of the text searched for, 9 here. Leading zeros must not turn the
  // numbers octal: 015 has to read as 15 and 0025 as 25.
  relaid.replace(relaid.find("15 6 25 8"), 9, "015  6\r\n0025 8");
  relaid.replace(relaid.find("\"PButton\"\r\n"), 11, "\"PButton\" ");
  // -0 must read as 0, and 65537 is 65536 + 1, so its low 16 bits give the same flags value 1 as
  // before.
  relaid.replace(relaid.find("\"OK\" 0 1"), 8, "\"OK\"\r\n-0 65537");
  // Without a real difference between the texts the checks below would pass for nothing.
  ASSERT_NE(relaid, canonical);
  LoadedScript a;
  LoadedScript b;
  dlgtest::LoadText(canonical, a);
  dlgtest::LoadText(relaid, b);
  const ScriptComparison comparison = CompareScripts(a, b);
  EXPECT_TRUE(comparison.Same());
  EXPECT_TRUE(comparison.Words().empty());
}

// The old order is A, B, C and the new one A, N, C, with C one row lower. That makes four entries:
// A the same, B removed, N added, C changed. B comes before N although both stood second.
TEST(Comparison, EntriesFollowTheNewOrderWithRemovedOnesWhereTheyStood) {
  LoadedScript a;
  LoadedScript b;
  dlgtest::LoadText(
      ScriptWith(Button("A", 1, 1, "A") + Button("B", 1, 4, "B") + Button("C", 1, 7, "C")), a);
  dlgtest::LoadText(
      ScriptWith(Button("A", 1, 1, "A") + Button("N", 20, 4, "N") + Button("C", 1, 8, "C")), b);
  const ScriptComparison comparison = CompareScripts(a, b);
  ASSERT_EQ(comparison.controls.size(), 4u);
  const auto& c = comparison.controls;
  EXPECT_EQ(c[0].fate, ControlFate::kSame);
  EXPECT_EQ(c[1].fate, ControlFate::kRemoved);
  // Indexes count from 0 here, unlike the numbers in the words, and kNoControl fills the side on
  // which a control does not exist.
  EXPECT_EQ(c[1].oldIndex, 1u);
  EXPECT_EQ(c[1].newIndex, kNoControl);
  EXPECT_EQ(c[2].fate, ControlFate::kAdded);
  EXPECT_EQ(c[2].newIndex, 1u);
  EXPECT_EQ(c[3].fate, ControlFate::kChanged);
  EXPECT_EQ(c[3].oldIndex, 2u);
  EXPECT_EQ(c[3].newIndex, 2u);
  // An assertion rather than an expectation, because the lines below index the first element.
  ASSERT_EQ(c[3].fields.size(), 1u);
  EXPECT_EQ(c[3].fields[0].field, "bounds");
  EXPECT_EQ(c[3].fields[0].oldValue, "1,7 10x2");
  EXPECT_EQ(c[3].fields[0].newValue, "1,8 10x2");
  // The addresses are compared, so the lookups must return pointers into `controls` itself, not to
  // copies; they are good only as long as the comparison lives.
  EXPECT_EQ(comparison.OfOld(1), &c[1]);
  EXPECT_EQ(comparison.OfNew(1), &c[2]);
  // The new script has three controls, so index 3 is one past the last and must give null.
  EXPECT_EQ(comparison.OfNew(3), nullptr);
}

}  // namespace
}  // namespace dlg
