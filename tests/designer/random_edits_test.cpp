// Long random runs of edits, then undone all the way back and redone all the
// way forward: every state on the way must come back field by field, with
// its selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "designer/editor.h"
#include "tests/designer/designer_fixtures.h"

namespace dlg {
namespace {

using dlgtest::DifferenceFrom;
using dlgtest::Snapshot;

// Runs an editor through 300 random edits for each of three seeds, keeping a State whenever an
// edit reports a recorded step. An edit that reports none must leave the document equal to the
// newest state. The kept states then serve as the answer sheet: walking back, each undo is checked
// against a snapshot and `undone`; walking forward, each redo against a snapshot and `made`.
// RandomEdits compares with the newest state through a pointer, so Keep has to come before Edit in
// every round.
struct State {
  Snapshot snapshot;
  Selection made;    // the selection the edit that made the state left
  Selection undone;  // the one an undo of the next edit brings back
};

class RandomEdits {
 public:
  // The seed fixes the generator's numbers, but the standard leaves the distribution's mapping
  // open, so a run repeats exactly only with the same standard library.
  RandomEdits(Editor& editor, unsigned seed) : editor_(editor), random_(seed) {}

  // Both ends are included, and low must not exceed high; callers that pass n - 1 as high have to
  // rule out an empty document first.
  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void PickSelection() {
    const int n = static_cast<int>(editor_.Doc().Size());
    Selection selection;
    const int count = n == 0 ? 0 : Number(0, std::min(n, 4));
    // Indexes are drawn independently, so one control can come up twice, as in {2, 2}.
    for (int k = 0; k < count; ++k) {
      selection.controls.push_back(static_cast<std::size_t>(Number(0, n - 1)));
    }
    editor_.Select(selection);
  }

  std::size_t AnyItem() {
    const int n = static_cast<int>(editor_.Doc().Size());
    // The extra value -1 stands for the dialog itself. With no controls the range is -1 to -1,
    // which is still valid and always gives the dialog.
    const int pick = Number(-1, n - 1);
    return pick < 0 ? kDialogIndex : static_cast<std::size_t>(pick);
  }

  // One edit of any sort on the selection; true when it was recorded as a
  // step.
  bool Edit() {
    const std::size_t n = editor_.Doc().Size();
    // Draws 14 and 15 both reach the default case, so a drag comes up twice as often as any other
    // edit.
    switch (Number(0, 15)) {
      case 0:
        editor_.Add(static_cast<ItemKind>(Number(1, kLastControlKind)), Number(0, 50),
                    Number(0, 15));
        return true;
      case 1: return editor_.DeleteSelected();
      case 2: return editor_.MoveSelected(Number(-3, 3), Number(-3, 3));
      case 3: return editor_.ResizeSelected(Number(-2, 2), Number(-2, 2));
      case 4: {
        // Left and top are drawn first because right and bottom are counted from them: the box is
        // at least 1x1 and at most 20x5.
        const int l = Number(0, 40);
        const int t = Number(0, 12);
        return editor_.SetBounds(AnyItem(), {l, t, l + Number(1, 20), t + Number(1, 5)});
      }
      case 5: {
        static const char* const kTextFields[] = {
            "varName", "dataFieldName", "helpCtxName", "optionIds[3]", "title", "text", "linkName"};
        std::string text = "T";
        text += std::to_string(Number(0, 9));
        return editor_.SetField(AnyItem(), kTextFields[Number(0, 6)], text);
      }
      case 6: {
        static const char* const kNumberFields[] = {"options",       "helpCtx", "itemCount",
                                                    "validatorKind", "bufSize", "command"};
        return editor_.SetField(AnyItem(), kNumberFields[Number(0, 5)],
                                std::int64_t{Number(-1, 5)});
      }
      case 7:
        // This also keeps the draws below from getting the range 0 to -1.
        if (n < 2) return false;
        return editor_.Reorder(static_cast<std::size_t>(Number(0, static_cast<int>(n) - 1)),
                               static_cast<std::size_t>(Number(0, static_cast<int>(n) - 1)));
      case 8: {
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), random_);
        return editor_.SetOrder(order);
      }
      case 9: return editor_.DuplicateSelected();
      case 10: editor_.CopySelected(); return editor_.Paste(Number(0, 30), Number(0, 10));
      case 11: return editor_.Align(static_cast<Edge>(Number(0, 3)));
      case 12: return Number(0, 1) == 0 ? editor_.SameWidth() : editor_.SameHeight();
      case 13: {
        std::vector<std::string> texts(static_cast<std::size_t>(Number(0, 3)));
        for (std::string& text : texts) text = {'~', static_cast<char>('A' + Number(0, 25))};
        // The test of n comes first so that Number is not called with an upper end of -1. The
        // index can name a control of any kind, and the list of texts can be empty.
        return n > 0 && editor_.SetClusterItems(
                            static_cast<std::size_t>(Number(0, static_cast<int>(n) - 1)), texts);
      }
      default: {  // a drag: many small moves, one step
        editor_.BeginGroup();
        for (int k = Number(2, 8); k > 0; --k) editor_.MoveSelected(Number(-1, 1), Number(-1, 1));
        editor_.EndGroup();
        // The moves' own results say nothing about the whole group: a move by 1 and one by -1 may
        // cancel out, so the document itself is compared.
        return Changed();
      }
    }
  }

  // Whether the document differs from the last state kept.
  bool Changed() const { return !DifferenceFrom(last_->snapshot, editor_.Doc()).empty(); }
  void Keep(const State* last) { last_ = last; }

 private:
  Editor& editor_;
  std::mt19937 random_;
  // Null until Keep is called, and Changed dereferences it unchecked.
  const State* last_ = nullptr;
};

TEST(RandomEdits, UndoneToTheStartAndRedoneToTheEndFieldByField) {
  LoadedScript script;
  dlgtest::LoadExample("allkinds.scp", script);
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Editor editor(script);
    RandomEdits random(editor, seed);
    std::vector<State> states;
    // At most 301 states are ever held, so the vector does not reallocate and the pointer given to
    // Keep stays good through the edit.
    states.reserve(1000);
    states.push_back({Snapshot(editor.Doc()), editor.Selected(), {}});
    for (int k = 0; k < 300; ++k) {
      random.Keep(&states.back());
      random.PickSelection();
      const Selection before = editor.Selected();
      if (random.Edit()) {
        // This has to be written before the push, while back() is still the state the edit started
        // from.
        states.back().undone = before;
        states.push_back({Snapshot(editor.Doc()), editor.Selected(), {}});
      } else {
        ASSERT_EQ(DifferenceFrom(states.back().snapshot, editor.Doc()), "") << "step " << k;
      }
      // Now and then a step back, after which the run goes on from there.
      if (random.Number(0, 9) == 0 && states.size() > 1) {
        ASSERT_TRUE(editor.Undo());
        states.pop_back();
        ASSERT_EQ(DifferenceFrom(states.back().snapshot, editor.Doc()), "") << "step " << k;
        ASSERT_EQ(editor.Selected(), states.back().undone);
      }
    }
    // Guards against a run where so few edits were recorded that the walks below would prove
    // little.
    ASSERT_GT(states.size(), 100u);
    // The decrement happens in the condition, so with 5 states the body sees 3, 2, 1, 0: four
    // undos for four steps.
    for (std::size_t i = states.size() - 1; i-- > 0;) {
      ASSERT_TRUE(editor.Undo());
      ASSERT_EQ(DifferenceFrom(states[i].snapshot, editor.Doc()), "") << "undone to " << i;
      ASSERT_EQ(editor.Selected(), states[i].undone) << "undone to " << i;
    }
    // The history must hold exactly one step per state after the first, with nothing left over at
    // the start.
    EXPECT_FALSE(editor.Undo());
    EXPECT_FALSE(editor.Modified());
    for (std::size_t i = 1; i < states.size(); ++i) {
      ASSERT_TRUE(editor.Redo());
      ASSERT_EQ(DifferenceFrom(states[i].snapshot, editor.Doc()), "") << "redone to " << i;
      ASSERT_EQ(editor.Selected(), states[i].made) << "redone to " << i;
    }
  }
}

}  // namespace
}  // namespace dlg
