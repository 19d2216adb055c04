// Seeded random edit sessions of the designer core on a script. Each
// session edits only the controls it owns, found by their variable names,
// so what it changed is known by name: the comparison of before and after
// must name exactly those controls, and two sessions on different
// controls, merged, must give the script both sessions' edits made in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "designer/editor.h"
#include "designer/item_equality.h"
#include "dialogdiff/script_comparison.h"
#include "dialogdiff/script_merge.h"
#include "scriptreader/kind_table.h"
#include "tests/designer/designer_fixtures.h"

namespace dlg {
namespace {

// "C" and 12 make "C12".
std::string Numbered(const char* prefix, std::size_t number) {
  std::string name(prefix);
  name += std::to_string(number);
  return name;
}

// The index of the control named `name`, or kDialogIndex.
std::size_t Find(const Editor& editor, const std::string& name) {
  for (std::size_t i = 0; i < editor.Doc().Size(); ++i) {
    if (editor.Doc().Control(i).varName.View() == name) return i;
  }
  return kDialogIndex;
}

// The example with every control named "C1", "C2", ... and no links, so
// that a name tells a control and no edit reaches another through a link.
void NamedBase(LoadedScript& base) {
  LoadedScript example;
  dlgtest::LoadExample("allkinds.scp", example);
  Editor editor(example);
  for (std::size_t i = 0; i < editor.Doc().Size(); ++i) {
    const std::string name = Numbered("C", i + 1);
    ASSERT_TRUE(editor.SetField(i, "varName", name) ||
                editor.Doc().Control(i).varName.View() == name);
    for (const char* link : {"linkName", "scrollBarName", "scrollBar1Name"}) {
      editor.SetField(i, link, std::string_view(""));
    }
  }
  editor.Doc().WriteTo(base);
}

// One edit, kept so that it can be made again on another editor: it finds
// its control by name there.
using Step = std::function<void(Editor&)>;

class Session {
 public:
  Session(unsigned seed, std::vector<std::string> owned, std::string prefix, bool reorders = false)
      : random_(seed), owned_(std::move(owned)), prefix_(std::move(prefix)), reorders_(reorders) {}

  bool Reordered() const { return reordered_; }

  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Makes `count` random edits on `editor`, keeping each as a step.
  void Run(Editor& editor, int count) {
    for (int k = 0; k < count; ++k) {
      const Step step = Next();
      step(editor);
      steps_.push_back(step);
    }
  }
  void Replay(Editor& editor) const {
    for (const Step& step : steps_) step(editor);
  }

 private:
  Step Next() {
    const int choice = owned_.empty() ? 0 : Number(0, reorders_ ? 10 : 9);
    if (choice == 0) {
      const std::string name = Numbered(prefix_.c_str(), ++added_);
      owned_.push_back(name);
      const auto kind = static_cast<ItemKind>(Number(1, kLastControlKind));
      const int column = Number(0, 30);
      const int row = Number(0, 8);
      return [=](Editor& editor) {
        const std::size_t index = editor.Add(kind, column, row);
        editor.SetField(index, "varName", name);
        // Its own text, so that it is not taken for a removed control, and
        // no link to a control of the other session.
        editor.SetField(index, "title", name);
        editor.SetField(index, "text", name);
        for (const char* link : {"linkName", "scrollBarName", "scrollBar1Name"}) {
          editor.SetField(index, link, std::string_view(""));
        }
      };
    }
    const std::string name =
        owned_[static_cast<std::size_t>(Number(0, static_cast<int>(owned_.size()) - 1))];
    switch (choice) {
      case 10: {
        // Taken out of the creation order and put back elsewhere.
        reordered_ = true;
        const int share = Number(0, 99);
        return [=](Editor& editor) {
          const std::size_t to = static_cast<std::size_t>(share) * editor.Doc().Size() / 100;
          editor.Reorder(Find(editor, name), to);
        };
      }
      case 1: {
        std::erase(owned_, name);
        return [=](Editor& editor) {
          editor.Select({{Find(editor, name)}});
          editor.DeleteSelected();
        };
      }
      case 2: {
        const int dx = Number(-3, 3);
        const int dy = Number(-2, 2);
        return [=](Editor& editor) {
          editor.Select({{Find(editor, name)}});
          editor.MoveSelected(dx, dy);
        };
      }
      case 3: {
        const int l = Number(0, 40);
        const int t = Number(0, 10);
        const CellRect bounds{l, t, l + Number(1, 20), t + Number(1, 4)};
        return [=](Editor& editor) { editor.SetBounds(Find(editor, name), bounds); };
      }
      case 4:
      case 5:
      case 6: {
        static const char* const kTextFields[] = {"title",        "text",          "helpCtxName",
                                                  "optionIds[2]", "dataFieldName", "commandName"};
        const char* field = kTextFields[Number(0, 5)];
        const std::string text = Numbered("T", static_cast<std::size_t>(Number(0, 99)));
        return [=](Editor& editor) { editor.SetField(Find(editor, name), field, text); };
      }
      default: {
        static const char* const kNumberFields[] = {"options", "helpCtx", "command",
                                                    "maxLen",  "bufSize", "columns"};
        const char* field = kNumberFields[Number(0, 5)];
        const std::int64_t value = Number(0, 9);
        return [=](Editor& editor) { editor.SetField(Find(editor, name), field, value); };
      }
    }
  }

  std::mt19937 random_;
  std::vector<std::string> owned_;
  std::string prefix_;
  bool reorders_;
  bool reordered_ = false;
  std::size_t added_ = 0;
  std::vector<Step> steps_;
};

std::map<std::string, const ScriptItem*> ByName(const std::vector<ScriptItem>& items) {
  std::map<std::string, const ScriptItem*> names;
  for (const ScriptItem& item : items) names[std::string(item.varName.View())] = &item;
  return names;
}

std::vector<ScriptItem> Controls(const LoadedScript& script) {
  return {script.controlItems.begin(), script.controlItems.end()};
}

// How many controls of `a`, each named once, stand in `b` in the same
// order at the most: the longest increasing run of their old places.
std::size_t LongestRunInOrder(const std::vector<ScriptItem>& a, const std::vector<ScriptItem>& b) {
  std::map<std::string_view, std::size_t> place;
  for (std::size_t i = 0; i < a.size(); ++i) place[a[i].varName.View()] = i;
  std::vector<std::size_t> tails;
  for (const ScriptItem& item : b) {
    const auto found = place.find(item.varName.View());
    if (found == place.end()) continue;
    const auto at = std::lower_bound(tails.begin(), tails.end(), found->second);
    if (at == tails.end()) {
      tails.push_back(found->second);
    } else {
      *at = found->second;
    }
  }
  return tails.size();
}

TEST(RandomSessions, TheComparisonNamesExactlyTheControlsASessionChanged) {
  LoadedScript base;
  NamedBase(base);
  std::vector<std::string> all;
  for (const ScriptItem& control : base.controlItems) all.emplace_back(control.varName.View());
  std::size_t changes = 0;
  std::size_t additions = 0;
  std::size_t removals = 0;
  std::size_t moves = 0;
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Editor editor(base);
    // Every other session also takes controls out of the creation order.
    Session session(seed, all, "N", seed % 2 == 0);
    session.Run(editor, 30);
    LoadedScript after;
    editor.Doc().WriteTo(after);

    const std::vector<ScriptItem> a = Controls(base);
    const std::vector<ScriptItem> b = Controls(after);
    const auto before = ByName(a);
    const auto now = ByName(b);
    std::set<std::string> changed;
    std::set<std::string> added;
    std::set<std::string> removed;
    for (const auto& [name, item] : now) {
      const auto old = before.find(name);
      if (old == before.end()) {
        added.insert(name);
      } else if (!SameItem(*old->second, *item)) {
        changed.insert(name);
      }
    }
    for (const auto& [name, item] : before) {
      if (!now.contains(name)) removed.insert(name);
    }

    std::set<std::string> saidChanged;
    std::set<std::string> saidAdded;
    std::set<std::string> saidRemoved;
    std::set<std::string> saidMoved;
    std::vector<std::size_t> keptInOrder;  // old places of the matched, unmoved ones, new order
    const ScriptComparison comparison = CompareScripts(base, after);
    for (const ControlChange& control : comparison.controls) {
      if (control.moved) {
        saidMoved.emplace(b[control.newIndex].varName.View());
      } else if (control.oldIndex != kNoControl && control.newIndex != kNoControl) {
        keptInOrder.push_back(control.oldIndex);
      }
      switch (control.fate) {
        case ControlFate::kSame:
          EXPECT_EQ(a[control.oldIndex].varName.View(), b[control.newIndex].varName.View());
          break;
        case ControlFate::kChanged:
          EXPECT_EQ(a[control.oldIndex].varName.View(), b[control.newIndex].varName.View());
          saidChanged.emplace(b[control.newIndex].varName.View());
          break;
        case ControlFate::kAdded: saidAdded.emplace(b[control.newIndex].varName.View()); break;
        case ControlFate::kRemoved: saidRemoved.emplace(a[control.oldIndex].varName.View()); break;
      }
    }
    // A control is moved only after a reorder, the others keep their order,
    // and as few are moved as can be: the rest is the longest run of the
    // controls of both in the same order.
    if (!session.Reordered()) {
      EXPECT_TRUE(saidMoved.empty());
    }
    EXPECT_TRUE(std::is_sorted(keptInOrder.begin(), keptInOrder.end()));
    EXPECT_EQ(keptInOrder.size(), LongestRunInOrder(a, b));
    std::set<std::string> changedOrMoved = changed;
    changedOrMoved.insert(saidMoved.begin(), saidMoved.end());
    EXPECT_EQ(saidChanged, changedOrMoved);
    EXPECT_EQ(saidAdded, added);
    EXPECT_EQ(saidRemoved, removed);
    EXPECT_EQ(comparison.Same(), changed.empty() && added.empty() && removed.empty());
    changes += changed.size();
    additions += added.size();
    removals += removed.size();
    moves += saidMoved.size();
  }
  // The sessions did all four, many times.
  EXPECT_GT(moves, 20u);
  EXPECT_GT(changes, 100u);
  EXPECT_GT(additions, 20u);
  EXPECT_GT(removals, 20u);
}

TEST(RandomSessions, TwoSessionsOnDifferentControlsMergeAsBothMadeInTurn) {
  LoadedScript base;
  NamedBase(base);
  std::vector<std::string> even;
  std::vector<std::string> odd;
  std::size_t k = 0;
  for (const ScriptItem& control : base.controlItems) {
    (k++ % 2 == 0 ? even : odd).emplace_back(control.varName.View());
  }
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Editor oursEditor(base);
    Editor theirsEditor(base);
    Session oursSession(seed, even, "A");
    Session theirsSession(seed + 1000, odd, "B");
    oursSession.Run(oursEditor, 30);
    theirsSession.Run(theirsEditor, 30);
    LoadedScript ours;
    LoadedScript theirs;
    oursEditor.Doc().WriteTo(ours);
    theirsEditor.Doc().WriteTo(theirs);
    // Both in turn: theirs' edits made again after ours'.
    theirsSession.Replay(oursEditor);
    LoadedScript expected;
    oursEditor.Doc().WriteTo(expected);

    LoadedScript merged;
    const std::vector<MergeConflict> conflicts = MergeScripts(base, ours, theirs, merged);
    EXPECT_EQ(ScriptDifference(merged, expected), "");
    for (const MergeConflict& conflict : conflicts) ADD_FAILURE() << conflict.words;
  }
}

}  // namespace
}  // namespace dlg
