// The problems list kept up to date from edit to edit says what a whole
// recomputation says, line for line, after every step of long random
// sessions with undo and redo; the edits favour what links one control's
// problems to another's: shared names, links, hot keys, overlaps.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "designer/editor.h"
#include "tests/designer/designer_fixtures.h"

namespace dlg {
namespace {

// Applies one random edit per Step to an editor it only refers to, so the editor must outlive it.
// Every draw comes from one generator, so a seed fixes the whole session and the same build can
// replay a failing step.
class ProblemSession {
 public:
  ProblemSession(Editor& editor, unsigned seed) : editor_(editor), random_(seed) {}

  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // An empty document gives the dialog itself, because Number(0, -1) would break the
  // distribution's rule that low is at most high.
  std::size_t AnyControl() {
    const int n = static_cast<int>(editor_.Doc().Size());
    return n == 0 ? kDialogIndex : static_cast<std::size_t>(Number(0, n - 1));
  }

  // A name that other names of the dialog are likely to meet.
  std::string Name() {
    // Some entries differ only in case (A and a), some are no identifiers (x y, 1st, the empty
    // string) and end is a reserved word, so a name can be wrong alone as well as through another.
    static const char* const kNames[] = {"A",
                                         "a",
                                         "B",
                                         "Control",
                                         "control1",
                                         "R",
                                         "Dialog",
                                         "end",
                                         "PButton",
                                         "cmOK",
                                         "x y",
                                         "1st",
                                         "",
                                         "Bar",
                                         "AgeLine",
                                         "Style",
                                         "PgLabel",
                                         "PScrollBar",
                                         "MakeEveryKindDialog",
                                         "TListBoxRec"};
    return kNames[Number(0, static_cast<int>(std::size(kNames)) - 1)];
  }

  // Of the twelve equal draws, moves and changes to a control's names take two each, one step in
  // six; undo and redo come up one step in twelve each.
  void Step() {
    switch (Number(0, 11)) {
      case 0:
        editor_.Add(static_cast<ItemKind>(Number(1, kLastControlKind)), Number(0, 30),
                    Number(0, 10));
        break;
      case 1:
        editor_.Select({{AnyControl()}});
        editor_.DeleteSelected();
        break;
      case 2:
      case 3:
        editor_.Select({{AnyControl(), AnyControl()}});
        editor_.MoveSelected(Number(-4, 4), Number(-2, 2));
        break;
      case 4: {
        // Left and top are kept because right and bottom are built on them; an added width or
        // height of 0 gives a rectangle without a cell.
        const int l = Number(0, 30);
        const int t = Number(0, 10);
        editor_.SetBounds(AnyControl(), {l, t, l + Number(0, 12), t + Number(0, 4)});
        break;
      }
      case 5:
      case 6: {
        // The field is drawn without regard to the control's kind, and what SetField returns is
        // ignored. The bound 11 below has to follow the length of this table.
        static const char* const kFields[] = {
            "varName",       "className",      "dataFieldName",   "helpCtxName",
            "optionIds[1]",  "optionIds[3]",   "commandName",     "linkName",
            "scrollBarName", "scrollBar1Name", "bufferFieldName", "validatorClass"};
        editor_.SetField(AnyControl(), kFields[Number(0, 11)], Name());
        break;
      }
      case 7: {
        static const char* const kTexts[] = {"title", "text"};
        // Gives ~A~x to ~D~x: with four possible hot keys, controls soon share one.
        const std::string text = {'~', static_cast<char>('A' + Number(0, 3)), '~', 'x'};
        editor_.SetField(AnyControl(), kTexts[Number(0, 1)], text);
        break;
      }
      case 8: {
        static const char* const kDialogFields[] = {"varName", "functionName", "dataFieldName",
                                                    "className"};
        editor_.SetField(kDialogIndex, kDialogFields[Number(0, 3)], Name());
        break;
      }
      case 9: {
        const std::size_t n = editor_.Doc().Size();
        if (n > 1) editor_.Reorder(AnyControl(), AnyControl());
        break;
      }
      case 10: editor_.Undo(); break;
      default: editor_.Redo(); break;
    }
  }

 private:
  Editor& editor_;
  std::mt19937 random_;
};

// Puts the control's number, counted from 1, before its text, so the same words attached to
// another control count as a difference.
std::vector<std::string> Texts(const std::vector<Problem>& problems) {
  std::vector<std::string> texts;
  for (const Problem& problem : problems) {
    texts.push_back(std::to_string(problem.control + 1) + ": " + problem.text);
  }
  return texts;
}

TEST(LiveProblems, SayWhatAWholeRecomputationSaysAfterEveryStep) {
  LoadedScript script;
  dlgtest::LoadExample("allkinds.scp", script);
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Editor editor(script);
    ProblemSession session(editor, seed);
    for (int step = 0; step < 500; ++step) {
      session.Step();
      // The assertion leaves the test at the first difference, so the step printed is the one that
      // caused it.
      ASSERT_EQ(Texts(editor.Problems()), Texts(FindProblems(editor.Doc()))) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace dlg
