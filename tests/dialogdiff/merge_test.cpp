// Merges of small triples of scripts: the merged script each must give,
// written by hand, and the conflicts it must list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogdiff/script_merge.h"
#include "scriptreader/kind_table.h"
#include "tests/designer/designer_fixtures.h"

namespace dlg {
namespace {

using dlgtest::ControlTokens;
using dlgtest::ScriptWith;

// Merges triples of small scripts, a base and two changed versions of it, and checks both the
// merged script and the list of conflicts. The helpers write single controls, and the table
// combines them into the three inputs and the result expected by hand. Where both sides disagree,
// the expected result keeps ours and the conflict records all three values. The table compares
// conflicts by their words; the last test takes one conflict apart into its separate parts.
std::string Button(const std::string& name, int left, int top, const std::string& title) {
  return ControlTokens(1, "PButton", name, left, top, left + 10, top + 2,
                       "\"cmOK\" \"" + title + "\" 0 1");
}
std::string Input(const std::string& name, int left, int top) {
  return ControlTokens(4, "PInputLine", name, left, top, left + 10, top + 1, "30 -1 \"\"");
}
// The bounds are fixed, so labels from this helper can differ only in name, text and link.
std::string Label(const std::string& name, const std::string& text, const std::string& link) {
  return ControlTokens(5, "PLabel", name, 2, 3, 10, 4, "\"" + text + "\" \"" + link + "\"");
}

// Check boxes of `count` items, `texts` their quoted texts without the
// outer quotes.
std::string Checks(const std::string& texts, int count) {
  // The count is written as given and not taken from the texts, so callers must keep the two in
  // step: the texts A" "B with count 2 become 2 0 "A" "B".
  return ControlTokens(8, "PCheckBoxes", "Styles", 2, 6, 20, 9,
                       std::to_string(count) + " 0 \"" + texts + "\"");
}

// `merged` is the script expected, and `conflicts` must match in number, wording and order.
struct MergeCase {
  const char* what;
  std::string base;
  std::string ours;
  std::string theirs;
  std::string merged;
  std::vector<std::string> conflicts;
};

TEST(Merge, TripleTable) {
  const std::string ok = Button("OkButton", 15, 6, "OK");
  const std::string age = Input("AgeLine", 14, 3);
  const std::string cancel = Button("CancelButton", 27, 6, "Cancel");
  const std::string help = Button("HelpButton", 39, 6, "Help");
  const std::string a = Button("AButton", 2, 8, "A");
  const std::string b = Button("BButton", 14, 8, "B");
  // A conflict numbers its control in the merged script, or says "base control" with the base's
  // number when the merged script lacks it. Orders are given per side: OkButton is 1 in the base,
  // 5 in ours and 3 in theirs. In the check boxes case ours leaves the count at 2, yet the count
  // is listed too: theirs' 3 cannot be combined with ours' two texts, so both fields come from
  // ours.
  const std::vector<MergeCase> cases = {
      {"changes to different controls",
       ScriptWith(ok + age),
       ScriptWith(Button("OkButton", 15, 6, "Yes") + age),
       ScriptWith(ok + Input("AgeLine", 16, 3)),
       ScriptWith(Button("OkButton", 15, 6, "Yes") + Input("AgeLine", 16, 3)),
       {}},
      {"changes to different fields of one control",
       ScriptWith(ok),
       ScriptWith(Button("OkButton", 15, 6, "Yes")),
       ScriptWith(Button("OkButton", 16, 7, "OK")),
       ScriptWith(Button("OkButton", 16, 7, "Yes")),
       {}},
      {"one change made on both sides",
       ScriptWith(ok),
       ScriptWith(Button("OkButton", 15, 6, "Yes")),
       ScriptWith(Button("OkButton", 15, 6, "Yes")),
       ScriptWith(Button("OkButton", 15, 6, "Yes")),
       {}},
      {"additions at one place: ours first",
       ScriptWith(ok + cancel),
       ScriptWith(ok + a + cancel),
       ScriptWith(ok + b + cancel),
       ScriptWith(ok + a + b + cancel),
       {}},
      {"additions at the end on both sides",
       ScriptWith(ok),
       ScriptWith(ok + a),
       ScriptWith(ok + b),
       ScriptWith(ok + a + b),
       {}},
      {"additions at different places keep their neighbours",
       ScriptWith(ok + cancel),
       ScriptWith(a + ok + cancel),
       ScriptWith(ok + cancel + b),
       ScriptWith(a + ok + cancel + b),
       {}},
      {"one addition made alike on both sides is taken once",
       ScriptWith(ok),
       ScriptWith(ok + a),
       ScriptWith(ok + a),
       ScriptWith(ok + a),
       {}},
      {"a removal on either side",
       ScriptWith(ok + age + cancel),
       ScriptWith(ok + cancel),
       ScriptWith(ok + age),
       ScriptWith(ok),
       {}},
      {"a control theirs moved goes where they put it",
       ScriptWith(ok + cancel + help),
       ScriptWith(Button("OkButton", 15, 6, "Yes") + cancel + help),
       ScriptWith(cancel + help + ok),
       ScriptWith(cancel + help + Button("OkButton", 15, 6, "Yes")),
       {}},
      {"a control both moved elsewhere stays where ours put it",
       ScriptWith(ok + a + b + cancel + help),
       ScriptWith(a + b + cancel + help + ok),
       ScriptWith(a + b + ok + cancel + help),
       ScriptWith(a + b + cancel + help + ok),
       {"conflict: control 5 (OkButton, button): creation order base 1, ours 5, theirs 3"}},
      {"ours removed a control theirs moved",
       ScriptWith(ok + a + b + cancel),
       ScriptWith(a + b + cancel),
       ScriptWith(a + b + ok + cancel),
       ScriptWith(a + b + cancel),
       {"conflict: base control 1 (OkButton, button): creation order base 1, ours removed, "
        "theirs 3"}},
      {"one field changed differently takes ours",
       ScriptWith(ok),
       ScriptWith(Button("OkButton", 15, 6, "Yes")),
       ScriptWith(Button("OkButton", 15, 6, "No")),
       ScriptWith(Button("OkButton", 15, 6, "Yes")),
       {"conflict: control 1 (OkButton, button): title base \"OK\", ours \"Yes\", theirs \"No\""}},
      {"ours removed a control theirs changed",
       ScriptWith(ok + age),
       ScriptWith(ok),
       ScriptWith(ok + Input("AgeLine", 16, 3)),
       ScriptWith(ok),
       {"conflict: base control 2 (AgeLine, input line): bounds base 14,3 10x1, ours removed, "
        "theirs 16,3 10x1"}},
      {"theirs removed a control ours changed",
       ScriptWith(ok + age),
       ScriptWith(ok + Input("AgeLine", 16, 3)),
       ScriptWith(ok),
       ScriptWith(ok + Input("AgeLine", 16, 3)),
       {"conflict: control 2 (AgeLine, input line): bounds base 14,3 10x1, ours 16,3 10x1, "
        "theirs removed"}},
      {"a link left naming a control the other side renamed",
       ScriptWith(age),
       ScriptWith(Input("YearsLine", 14, 3)),
       ScriptWith(Label("AgeLabel", "~A~ge", "AgeLine") + age),
       // The renamed input line is a removal and an addition at the start,
       // where theirs added the label: ours first.
       ScriptWith(Input("YearsLine", 14, 3) + Label("AgeLabel", "~A~ge", "AgeLine")),
       {"conflict: control 2 (AgeLabel, label): linkName base absent, ours absent, theirs "
        "\"AgeLine\"; names no control of the merged script"}},
      {"a cluster's texts and their count come from one side",
       ScriptWith(Checks("A\" \"B", 2)),
       ScriptWith(Checks("A\" \"X", 2)),
       ScriptWith(Checks("A\" \"B\" \"C", 3)),
       ScriptWith(Checks("A\" \"X", 2)),
       {"conflict: control 1 (Styles, check boxes): itemCount base 2, ours 2, theirs 3",
        "conflict: control 1 (Styles, check boxes): items base [\"A\", \"B\"], ours "
        "[\"A\", \"X\"], theirs [\"A\", \"B\", \"C\"]"}},
      {"the dialog's fields merge as a control's",
       ScriptWith(ok),
       [] {
         std::string s = ScriptWith(Button("OkButton", 15, 6, "OK"));
         // replace returns a reference to the local string, but the lambda's deduced return type
         // is a plain string, so a copy is made before the local is gone.
         return s.replace(s.find("\"Sample\""), 8, "\"Person\"");
       }(),
       ScriptWith(Button("OkButton", 15, 6, "Go")),
       [] {
         // The expected script carries both changes, the dialog title from ours and the button
         // title from theirs.
         std::string s = ScriptWith(Button("OkButton", 15, 6, "Go"));
         return s.replace(s.find("\"Sample\""), 8, "\"Person\"");
       }(),
       {}},
  };
  // The scripts are declared inside the loop so that nothing loaded or merged for one case reaches
  // the next.
  for (const MergeCase& c : cases) {
    LoadedScript base;
    LoadedScript ours;
    LoadedScript theirs;
    LoadedScript expected;
    dlgtest::LoadText(c.base, base);
    dlgtest::LoadText(c.ours, ours);
    dlgtest::LoadText(c.theirs, theirs);
    // The expected text is loaded too, so the merge is judged on the scripts' contents and not on
    // their line breaks or blanks.
    dlgtest::LoadText(c.merged, expected);
    LoadedScript merged;
    const std::vector<MergeConflict> conflicts = MergeScripts(base, ours, theirs, merged);
    EXPECT_EQ(ScriptDifference(merged, expected), "") << c.what;
    std::vector<std::string> words;
    // Only the full wording is collected here; subject, field and values are checked separately in
    // the next test.
    for (const MergeConflict& conflict : conflicts) words.push_back(conflict.words);
    EXPECT_EQ(words, c.conflicts) << c.what;
  }
}

// Ours moves the line to 16,3 and theirs to 18,4, so left differs on both sides while top differs
// only in theirs. Bounds count as one field, so this must be a single conflict and not a mix of
// ours' left with theirs' top.
TEST(Merge, AConflictNamesItsControlFieldAndThreeValues) {
  LoadedScript base;
  LoadedScript ours;
  LoadedScript theirs;
  dlgtest::LoadText(ScriptWith(Input("AgeLine", 14, 3)), base);
  dlgtest::LoadText(ScriptWith(Input("AgeLine", 16, 3)), ours);
  dlgtest::LoadText(ScriptWith(Input("AgeLine", 18, 4)), theirs);
  LoadedScript merged;
  const std::vector<MergeConflict> conflicts = MergeScripts(base, ours, theirs, merged);
  // Stops the test here if the count is wrong, since the checks below read the first element.
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0].subject, "control 1 (AgeLine, input line)");
  EXPECT_EQ(conflicts[0].field, "bounds");
  // Values are worded as left,top and then width x height: the base corners 14,3 and 24,4 give
  // "14,3 10x1".
  EXPECT_EQ(conflicts[0].base, "14,3 10x1");
  EXPECT_EQ(conflicts[0].ours, "16,3 10x1");
  EXPECT_EQ(conflicts[0].theirs, "18,4 10x1");
}

}  // namespace
}  // namespace dlg
