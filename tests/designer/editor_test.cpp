/*
 * Loads scripts into documents, edits them through the editor and compares the outcome with
 * literal values or with snapshots taken earlier. The first tests take a document back to a script
 * and check that nothing is lost on the way; the others select, edit and read the state back, with
 * undo and redo between. Many edits act on the current selection, so Select has to come before
 * them. Controls are addressed by their index in creation order, which shifts when controls are
 * deleted or reordered. Rectangles are left, top, right, bottom, the last two lying just outside
 * the control.
 */
#include "designer/editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/text_output.h"
#include "generator/dialog_source.h"
#include "tests/designer/designer_fixtures.h"
#include "tests/support/cell_rect_print.h"

namespace dlg {
namespace {

using dlgtest::DifferenceFrom;
using dlgtest::Snapshot;

// The example with every kind, in creation order:
//   0 static text, 1 AgeLine (input line), 2 label of AgeLine, 3 history of
//   AgeLine, 4 check boxes, 5 radio buttons, 6 multi-state boxes,
//   7 ListScroller (scroll bar), 8 list box, 9 memo, 10 button.
class EveryKind : public ::testing::Test {
 protected:
  // Each test gets a freshly loaded script and an editor without history. script_ is kept as the
  // unedited original, for comparison and for building further editors.
  void SetUp() override {
    dlgtest::LoadExample("allkinds.scp", script_);
    editor_ = Editor(script_);
  }
  const ScriptItem& Control(std::size_t i) const { return editor_.Doc().Control(i); }

  LoadedScript script_;
  Editor editor_;
};

// Two scripts are compared by the dialog source generated from them, written to memory, which
// covers what the generator makes of a script as well as its fields.
std::string Source(const LoadedScript& script) {
  TextOutput out = TextOutput::InMemory();
  WriteDialogSource(script, out);
  return out.Text();
}

TEST_F(EveryKind, DocumentTurnsBackIntoTheScriptItCameFrom) {
  LoadedScript out;
  editor_.Doc().WriteTo(out);
  const Document again(out);
  // The script is read into a second document, since a snapshot is compared with a document. A
  // snapshot holds items only, so the list of unsupported kinds needs the separate check below.
  EXPECT_EQ(DifferenceFrom(Snapshot(editor_.Doc()), again), "");
  EXPECT_EQ(Source(out), Source(script_));
  EXPECT_EQ(out.unsupportedList, script_.unsupportedList);
}

TEST(Document, KeepsWhatTheScriptHoldsBesideItsItems) {
  LoadedScript loaded;
  dlgtest::LoadText(
      "SCRIPT1\r\n\"kept text\" 77\r\n0\r\n\"TDialog\" \"PDialog\"\r\n10 2 50 12\r\n"
      "0 0 0 0 0 0\r\n\"\" \"\" \"\" \"\" \"\" \"\"\r\n\"\" \"\" \"Dialog\"\r\n"
      "2 5 \"MakeDialog\" \"\" \"Sample\"\r\n256 and after\r\n",
      loaded, {.keepTrailingBytes = true});
  LoadedScript out;
  Document(loaded).WriteTo(out);
  EXPECT_EQ(out.leadingText.View(), "kept text");
  EXPECT_EQ(out.leadingNumber, 77);
  EXPECT_EQ(out.endMarker, 256);
  // The trailing bytes start directly after the last digit of the end marker 256, so the space
  // before "and" belongs to them. They are kept here because the load asked for it.
  EXPECT_EQ(out.trailingBytes, " and after\r\n");

  LoadedScript fresh;
  Document().WriteTo(fresh);
  EXPECT_EQ(fresh.endMarker, -1);
  // A document that came from no script has no trailing bytes at all, which is a different state
  // from holding an empty string of them.
  EXPECT_FALSE(fresh.trailingBytes.has_value());
}

// The script written holds its own copy of every text, so that it outlives
// the document: a text of another store has no place in its store. (The
// controls' list keeps places in that store, and refuses any other text.)
TEST(Document, TheScriptWrittenHoldsEveryTextInItsOwnStore) {
  LoadedScript loaded;
  dlgtest::LoadExample("allkinds.scp", loaded);
  LoadedScript out;
  ASSERT_NO_THROW(Document(loaded).WriteTo(out));
  EXPECT_EQ(out.controlItems.size(), loaded.controlItems.size());
  // Writing the controls above would have thrown on a foreign text. The dialog is held apart from
  // their list and gets no such check there, so each of its quoted fields is looked up in the
  // output's store here.
  ForEachField(kDialogKind, [&](const FieldInfo& field) {
    if (field.token == FieldToken::kQuoted) {
      EXPECT_NO_THROW(out.texts.RefOf(field.text(out.dialogItem))) << field.name;
    }
  });
}

TEST(Document, UnsupportedKindsAreListedOnceEachInOrderOfFirstUse) {
  LoadedScript loaded;
  dlgtest::LoadExample("unsupp.scp", loaded);
  LoadedScript out;
  Document(loaded).WriteTo(out);
  // Every name is followed by the separator, the last one too, so the list ends in a comma and a
  // space.
  EXPECT_EQ(out.unsupportedList, "TColourText, TNumberDial, ");
}

// One row of the table below: the selection to start from, the edit, and a check of the result. An
// empty selection means the dialog itself, and the first index of a longer one is the primary
// control. The edit returns whether it changed anything.
struct EditCase {
  const char* what;
  Selection selection;
  std::function<bool(Editor&)> edit;
  std::function<void(const Editor&)> expect;  // the state after the edit
};

CellRect At(const Editor& editor, std::size_t i) { return BoundsOf(editor.Doc().Control(i)); }
std::string_view Name(const Editor& editor, std::size_t i) {
  return editor.Doc().Control(i).varName.View();
}

// Every edit, then undone and redone: undo gives back exactly the state and
// selection before it, redo exactly those after it.
TEST_F(EveryKind, EachEditIsUndoneAndRedoneWithItsSelection) {
  // Each row runs on an editor of its own built from script_, so the indices and bounds expected
  // here follow from the loaded example and never from an earlier row.
  const EditCase cases[] = {
      {"add a button at the cursor",
       {},
       [](Editor& e) {
         // Add returns the index of the new control and not a success flag, so the row reports
         // success itself.
         e.Add(kButtonKind, 3, 4);
         return true;
       },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 12u);
         EXPECT_EQ(e.Doc().Control(11).kind, kButtonKind);
         // The given cell becomes the top left corner, and a new button is 10 columns by 2 rows.
         // It goes to the end of the order, at index 11 after 0 to 10, and becomes the selection.
         EXPECT_EQ(At(e, 11), (CellRect{3, 4, 13, 6}));
         EXPECT_EQ(Name(e, 11), "Button1");
         EXPECT_EQ(e.Selected(), (Selection{{11}}));
       }},
      {"delete two controls",
       {{4, 1}},
       [](Editor& e) { return e.DeleteSelected(); },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 9u);
         // With 1 and 4 gone, the label moves from 2 to 1 and the radio buttons from 5 to 3.
         // Nothing selected is left, so the selection falls back to the dialog.
         EXPECT_EQ(e.Doc().Control(1).kind, kLabelKind);
         EXPECT_EQ(e.Doc().Control(3).kind, kRadioButtonsKind);
         EXPECT_TRUE(e.Selected().IsDialog());
       }},
      {"move a control",
       {{2}},
       [](Editor& e) { return e.MoveSelected(2, 1); },
       [](const Editor& e) {
         EXPECT_EQ(At(e, 2), (CellRect{4, 4, 15, 5}));
       }},
      {"move several controls",
       {{4, 5}},
       [](Editor& e) { return e.MoveSelected(-1, 0); },
       [](const Editor& e) {
         EXPECT_EQ(At(e, 4), (CellRect{1, 6, 19, 9}));
         EXPECT_EQ(At(e, 5), (CellRect{21, 6, 37, 9}));
       }},
      {"move the dialog",
       {},
       [](Editor& e) { return e.MoveSelected(1, -1); },
       [](const Editor& e) {
         // The dialog was at 5 2 65 21; a negative row step moves it up, and its size of 60 by 19
         // stays.
         EXPECT_EQ(BoundsOf(e.Doc().Dialog()), (CellRect{6, 1, 66, 20}));
       }},
      {"resize a control",
       {{10}},
       [](Editor& e) { return e.ResizeSelected(2, 1); },
       [](const Editor& e) {
         // Resizing adds to the right and bottom edges only: 34 + 2 and 18 + 1, with the top left
         // corner held.
         EXPECT_EQ(At(e, 10), (CellRect{24, 16, 36, 19}));
       }},
      {"set bounds",
       {{0}},
       [](Editor& e) {
         return e.SetBounds(0, {1, 1, 5, 3});
       },
       [](const Editor& e) {
         EXPECT_EQ(At(e, 0), (CellRect{1, 1, 5, 3}));
       }},
      {"reorder to the front",
       {{10, 3}},
       [](Editor& e) { return e.Reorder(10, 0); },
       [](const Editor& e) {
         // The button goes from 10 to 0 and pushes those before it down by one, so the history
         // lands at 4. The selection follows the controls, not their old indices, and keeps the
         // order in which they were picked.
         EXPECT_EQ(e.Doc().Control(0).kind, kButtonKind);
         EXPECT_EQ(e.Doc().Control(4).kind, kHistoryKind);
         EXPECT_EQ(e.Selected(), (Selection{{0, 4}}));
       }},
      {"set the whole order",
       {{1}},
       [](Editor& e) {
         // Each entry names the old index of the control that goes to that position. Old control 1
         // stands fourth in the list, so the selection {1} becomes {3}.
         return e.SetOrder({10, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8});
       },
       [](const Editor& e) {
         EXPECT_EQ(e.Doc().Control(0).kind, kButtonKind);
         EXPECT_EQ(e.Doc().Control(1).kind, kMemoKind);
         EXPECT_EQ(e.Doc().Control(3).kind, kInputLineKind);
         EXPECT_EQ(e.Selected(), (Selection{{3}}));
       }},
      {"duplicate a label and its input line",
       {{2, 1}},
       [](Editor& e) { return e.DuplicateSelected(); },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 13u);
         // The label was picked first, yet the copies keep the creation order: input line at 11,
         // label at 12. Each is shifted by one column and one row, and the copied label links to
         // the copied input line.
         EXPECT_EQ(Name(e, 11), "AgeLine1");
         EXPECT_EQ(e.Doc().Control(11).dataFieldName.View(), "Age1");
         EXPECT_EQ(At(e, 11), (CellRect{15, 4, 25, 5}));
         EXPECT_EQ(e.Doc().Control(12).As<LabelFields>().linkName.View(), "AgeLine1");
         EXPECT_EQ(At(e, 12), (CellRect{3, 4, 14, 5}));
         EXPECT_EQ(e.Selected(), (Selection{{11, 12}}));
       }},
      {"copy and paste a label with its input line",
       {{2, 1}},
       [](Editor& e) {
         e.CopySelected();
         return e.Paste(30, 12);
       },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 13u);
         EXPECT_EQ(Name(e, 11), "AgeLine1");
         // The pasted cell is the top left corner of the whole group. That corner was 2 3, so
         // going to 30 12 shifts both controls by 28 and 9, and the input line's left edge goes
         // from 14 to 42.
         EXPECT_EQ(At(e, 11), (CellRect{42, 12, 52, 13}));
         EXPECT_EQ(At(e, 12), (CellRect{30, 12, 41, 13}));
         EXPECT_EQ(e.Doc().Control(12).As<LabelFields>().linkName.View(), "AgeLine1");
         EXPECT_EQ(e.Selected(), (Selection{{11, 12}}));
       }},
      // Copies land inside the dialog's interior (1,1 to 59,18 of this
      // 60 by 19 dialog), the group kept together, as near as they fit.
      {"duplicate the button on the interior's last rows",
       {{10}},
       [](Editor& e) { return e.DuplicateSelected(); },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 12u);
         // The usual shift by one would give rows 17 to 19, past the interior's bottom at 18. Only
         // the row is pulled back, to 16; the column keeps its shift to 25.
         EXPECT_EQ(At(e, 11), (CellRect{25, 16, 35, 18}));
       }},
      {"paste the button below the interior",
       {{10}},
       [](Editor& e) {
         e.CopySelected();
         return e.Paste(24, 18);
       },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 12u);
         EXPECT_EQ(At(e, 11), (CellRect{24, 16, 34, 18}));
       }},
      {"paste a label with its input line over the frame's corner",
       {{2, 1}},
       [](Editor& e) {
         e.CopySelected();
         return e.Paste(-5, 0);
       },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 13u);
         // The group's corner is brought to 1 1, a shift of -1 and -2 for both controls. Limiting
         // each control alone would have lost the gap between them.
         EXPECT_EQ(At(e, 11), (CellRect{13, 1, 23, 2}));
         EXPECT_EQ(At(e, 12), (CellRect{1, 1, 12, 2}));
       }},
      {"paste a label with its input line past the interior's far corner",
       {{2, 1}},
       [](Editor& e) {
         e.CopySelected();
         return e.Paste(50, 20);
       },
       [](const Editor& e) {
         ASSERT_EQ(e.Doc().Size(), 13u);
         // The group is 22 columns wide, from 2 to 24, and one row high. Its corner can go no
         // further than 59 - 22 = 37 and 18 - 1 = 17.
         EXPECT_EQ(At(e, 11), (CellRect{49, 17, 59, 18}));
         EXPECT_EQ(At(e, 12), (CellRect{37, 17, 48, 18}));
       }},
      // The primary control (the first picked) stays; the others line up on it.
      {"align left to the primary",
       {{5, 4, 10}},
       [](Editor& e) { return e.Align(Edge::kLeft); },
       [](const Editor& e) {
         EXPECT_EQ(At(e, 5), (CellRect{22, 6, 38, 9}));
         // Aligning moves a control without resizing it: the check boxes keep their 18 columns, so
         // the right edge becomes 22 + 18 = 40.
         EXPECT_EQ(At(e, 4), (CellRect{22, 6, 40, 9}));
         EXPECT_EQ(At(e, 10), (CellRect{22, 16, 32, 18}));
       }},
      {"align right to the primary",
       {{4, 5}},
       [](Editor& e) { return e.Align(Edge::kRight); },
       [](const Editor& e) {
         EXPECT_EQ(At(e, 4), (CellRect{2, 6, 20, 9}));
         EXPECT_EQ(At(e, 5), (CellRect{4, 6, 20, 9}));
       }},
      {"align top to the primary",
       {{6, 0}},
       [](Editor& e) { return e.Align(Edge::kTop); },
       [](const Editor& e) {
         EXPECT_EQ(At(e, 0), (CellRect{2, 6, 40, 7}));
       }},
      {"align bottom to the primary",
       {{6, 4}},
       [](Editor& e) { return e.Align(Edge::kBottom); },
       [](const Editor& e) {
         // The primary's bottom is 8, and the check boxes are 3 rows high, so their top goes to 5.
         EXPECT_EQ(At(e, 4), (CellRect{2, 5, 20, 8}));
       }},
      {"same width as the first picked",
       {{10, 0}},
       [](Editor& e) { return e.SameWidth(); },
       [](const Editor& e) {
         // The top left corner stays and the right edge gives way: 2 plus the button's 10 columns
         // is 12.
         EXPECT_EQ(At(e, 0), (CellRect{2, 1, 12, 2}));
       }},
      {"same height as the first picked",
       {{9, 4}},
       [](Editor& e) { return e.SameHeight(); },
       [](const Editor& e) {
         EXPECT_EQ(At(e, 4), (CellRect{2, 6, 20, 11}));
       }},
      {"set a field",
       {{10}},
       [](Editor& e) {
         ScriptItem button = e.Doc().Control(10);
         const std::string title = "~C~lose";
         // This store is destroyed when the lambda returns, before the title is read again, so the
         // document must have taken a copy of the text by then.
         LoadedScript scratch;  // a text from outside the document
         button.As<ButtonFields>().title = scratch.texts.Store(title);
         return e.SetItem(10, button);
       },
       [](const Editor& e) {
         EXPECT_EQ(e.Doc().Control(10).As<ButtonFields>().title.View(), "~C~lose");
       }},
      {"set a text field by name",
       {{10}},
       [](Editor& e) { return e.SetField(10, "commandName", "cmCancel"); },
       [](const Editor& e) {
         // In the row after this one the field name carries an index that counts from 1, so
         // "optionIds[1]" reaches optionIds[0].
         EXPECT_EQ(e.Doc().Control(10).As<ButtonFields>().commandName.View(), "cmCancel");
       }},
      {"set a field of the dialog",
       {},
       [](Editor& e) { return e.SetField(kDialogIndex, "optionIds[1]", "ofCentered"); },
       [](const Editor& e) { EXPECT_EQ(e.Doc().Dialog().optionIds[0].View(), "ofCentered"); }},
      {"set a number field by name",
       {{1}},
       [](Editor& e) { return e.SetField(1, "validatorKind", std::int64_t{-1}); },
       [](const Editor& e) {
         // The field holds one unsigned byte, and -1 is accepted as another way to write 255.
         EXPECT_EQ(e.Doc().Control(1).As<InputLineFields>().validatorKind, 255);
       }},
      {"more cluster items by their count",
       {{4}},
       [](Editor& e) { return e.SetField(4, "itemCount", std::int64_t{5}); },
       [](const Editor& e) {
         const auto& own = e.Doc().Control(4).As<ClusterFields>();
         ASSERT_EQ(own.items.size(), 5u);
         // Raising the count keeps the texts already there and fills the new places with empty
         // ones.
         EXPECT_EQ(own.items[2].View(), "~U~nderline");
         EXPECT_EQ(own.items[4].View(), "");
       }},
      {"no cluster items by a count of -1",
       {{4}},
       [](Editor& e) { return e.SetField(4, "itemCount", std::int64_t{-1}); },
       [](const Editor& e) {
         // As 16 bits, -1 is stored as 65535, but it stands for no items. The count and the size
         // of the list therefore disagree here, and code that walks the items must go by the list.
         EXPECT_EQ(e.Doc().Control(4).As<ClusterFields>().itemCount, 65535);
         EXPECT_TRUE(e.Doc().Control(4).As<ClusterFields>().items.empty());
       }},
      {"set cluster items",
       {{5}},
       [](Editor& e) {
         return e.SetClusterItems(5, {"~T~op", "~B~ottom"});
       },
       [](const Editor& e) {
         const auto& own = e.Doc().Control(5).As<ClusterFields>();
         EXPECT_EQ(own.itemCount, 2);
         ASSERT_EQ(own.items.size(), 2u);
         EXPECT_EQ(own.items[1].View(), "~B~ottom");
       }},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new editor has nothing to undo and counts as unmodified, which the checks after Undo rely
    // on.
    Editor editor(script_);
    editor.Select(c.selection);
    const Snapshot before(editor.Doc());
    // Read back from the editor after Select, so the comparison uses the selection as the editor
    // holds it.
    const Selection selectedBefore = editor.Selected();
    ASSERT_TRUE(c.edit(editor));
    EXPECT_TRUE(editor.Modified());
    c.expect(editor);
    const Snapshot after(editor.Doc());
    const Selection selectedAfter = editor.Selected();

    ASSERT_TRUE(editor.Undo());
    // A single Undo has to restore everything, so an edit of several controls must have been
    // recorded as one step.
    EXPECT_EQ(DifferenceFrom(before, editor.Doc()), "");
    EXPECT_EQ(editor.Selected(), selectedBefore);
    EXPECT_FALSE(editor.Modified());
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(DifferenceFrom(after, editor.Doc()), "");
    EXPECT_EQ(editor.Selected(), selectedAfter);
    // With the one step redone, nothing further may be waiting.
    EXPECT_FALSE(editor.Redo());
  }
}

TEST_F(EveryKind, PastedNamesAreMadeUniqueAndLinksFollowTheirCopies) {
  editor_.Select({{1, 2, 3}});  // AgeLine, its label and its history
  editor_.CopySelected();
  editor_.Paste(1, 1);
  editor_.Paste(1, 1);
  // Each paste adds three controls, 11 to 13 and then 14 to 16. The second paste finds AgeLine1
  // taken and goes on to AgeLine2, although both come from the same copy.
  ASSERT_EQ(editor_.Doc().Size(), 17u);
  for (std::size_t at : {11u, 14u}) {
    const std::string name = at == 11 ? "AgeLine1" : "AgeLine2";
    EXPECT_EQ(Control(at).varName.View(), name);
    EXPECT_EQ(Control(at).dataFieldName.View(), at == 11 ? "Age1" : "Age2");
    EXPECT_EQ(Control(at + 1).As<LabelFields>().linkName.View(), name);
    EXPECT_EQ(Control(at + 2).As<HistoryFields>().linkName.View(), name);
  }

  // A label copied without its control still names the original; the
  // general variable Control is shared, not renamed; a memo's buffer field
  // and a list box's scroll bar are names too.
  editor_.Select({{2, 4, 9, 7, 8}});
  editor_.CopySelected();
  editor_.Paste(1, 1);
  // The five copies follow the creation order 2, 4, 7, 8, 9 and not the order of picking, so they
  // stand at 17 to 21.
  ASSERT_EQ(editor_.Doc().Size(), 22u);
  EXPECT_EQ(Control(17).As<LabelFields>().linkName.View(), "AgeLine");
  EXPECT_EQ(Control(18).varName.View(), "Control");
  EXPECT_EQ(Control(18).dataFieldName.View(), "Style1");
  EXPECT_EQ(Control(19).varName.View(), "ListScroller1");
  EXPECT_EQ(Control(20).As<ListBoxFields>().scrollBarName.View(), "ListScroller1");
  EXPECT_EQ(Control(21).dataFieldName.View(), "NotesLength1");
  EXPECT_EQ(Control(21).As<MemoFields>().bufferFieldName.View(), "NotesText1");
}

TEST_F(EveryKind, EditsThatChangeNothingAreNoSteps) {
  editor_.Select({{10}});
  EXPECT_FALSE(editor_.MoveSelected(0, 0));
  EXPECT_FALSE(editor_.SetItem(10, Control(10)));
  EXPECT_FALSE(editor_.SetItem(10, Control(0)));  // another kind
  EXPECT_FALSE(editor_.Reorder(3, 3));
  EXPECT_FALSE(editor_.SetOrder({0, 1, 2}));     // not every control
  EXPECT_FALSE(editor_.Align(Edge::kLeft));      // one control
  // The button is 10 columns wide, so this would bring its width to zero.
  EXPECT_FALSE(editor_.ResizeSelected(-10, 0));  // would leave no column
  EXPECT_FALSE(editor_.MoveSelected(40000, 0));  // past the bounds' 16 bits
  EXPECT_FALSE(editor_.SetField(10, "nonsense", "x"));
  EXPECT_FALSE(editor_.SetField(10, "maxLen", std::int64_t{3}));  // an input line's
  EXPECT_FALSE(editor_.SetField(10, "title", std::int64_t{3}));   // a text
  EXPECT_FALSE(editor_.SetField(10, "command", "cmOK"));          // a number
  // A 16-bit number may be given as signed or unsigned, so -32768 to 65535 is accepted. This value
  // and the next lie one beyond either end.
  EXPECT_FALSE(editor_.SetField(10, "command", std::int64_t{65536}));
  EXPECT_FALSE(editor_.SetField(10, "command", std::int64_t{-32769}));
  EXPECT_FALSE(editor_.SetField(1, "validatorKind", std::int64_t{256}));
  EXPECT_FALSE(editor_.SetField(10, "title", "O\x1AK"));  // ends a script file
  // One unusable text refuses the whole list, and the good one before it is not set either.
  EXPECT_FALSE(editor_.SetClusterItems(4, {"one", "\x1A"}));
  EXPECT_FALSE(editor_.SetClusterItems(10, {"a button has none"}));
  EXPECT_FALSE(editor_.SetBounds(11, {1, 1, 2, 2}));  // no such control
  // Add reports a refusal by returning the dialog's index, which no added control can have.
  // Neither the dialog's kind nor 14 is a kind that can be added.
  EXPECT_EQ(editor_.Add(kDialogKind, 1, 1), kDialogIndex);
  EXPECT_EQ(editor_.Add(14, 1, 1), kDialogIndex);
  EXPECT_FALSE(editor_.SetField(10, "title", "O~K~"));  // as it is
  // Checked after all the refusals together: had one of them left a step behind, it would show
  // here.
  EXPECT_FALSE(editor_.CanUndo());
  EXPECT_FALSE(editor_.Modified());
  EXPECT_TRUE(editor_.SetField(10, "command", std::int64_t{65535}));
  EXPECT_TRUE(editor_.SetField(10, "command", std::int64_t{-32768}));
  // The number is stored unsigned, so -32768 reads back as 32768. It differs from the 65535 set
  // just before, which makes it a change.
  EXPECT_EQ(Control(10).As<ButtonFields>().command, 32768);

  editor_.Add(kMemoKind, 40000, -40000);
  // Add brings a far place into range where MoveSelected refuses it. The top becomes -32768, the
  // lowest 16-bit value, and the left edge 32703, which leaves the memo's 30 columns room below
  // 32767.
  EXPECT_EQ(BoundsOf(Control(11)), (CellRect{32703, -32768, 32733, -32763}));
}

TEST_F(EveryKind, ADragIsOneStep) {
  editor_.Select({{4, 5}});
  editor_.BeginGroup();
  for (int i = 0; i < 50; ++i) editor_.MoveSelected(1, 0);
  editor_.MoveSelected(0, 2);
  editor_.EndGroup();
  // Fifty single steps take the left edge from 2 to 52, and the last move takes the top from 6 to
  // 8. The right edge at 70 is beyond the dialog's 60 columns: moving does not hold a control
  // inside.
  EXPECT_EQ(BoundsOf(Control(4)), (CellRect{52, 8, 70, 11}));
  // Selecting is no step of its own. The selection is changed here so that the undo has to bring
  // back the one the drag was made with.
  editor_.Select({{0}});
  ASSERT_TRUE(editor_.Undo());
  EXPECT_FALSE(editor_.CanUndo());
  EXPECT_EQ(BoundsOf(Control(4)), (CellRect{2, 6, 20, 9}));
  EXPECT_EQ(BoundsOf(Control(5)), (CellRect{22, 6, 38, 9}));
  EXPECT_EQ(editor_.Selected(), (Selection{{4, 5}}));

  // Groups nest; a drag that ends where it began is no step at all.
  editor_.BeginGroup();
  // The moves add up to nothing: 3 - 3 columns and 1 - 1 rows. The inner EndGroup must leave the
  // outer group open, or the last move would become a step.
  editor_.MoveSelected(3, 0);
  editor_.BeginGroup();
  editor_.MoveSelected(-3, 1);
  editor_.EndGroup();
  editor_.MoveSelected(0, -1);
  editor_.EndGroup();
  EXPECT_FALSE(editor_.CanUndo());
  EXPECT_FALSE(editor_.Modified());
  ASSERT_TRUE(editor_.Redo());  // the first drag, undone above, is still there
  EXPECT_EQ(BoundsOf(Control(4)), (CellRect{52, 8, 70, 11}));
}

TEST_F(EveryKind, ModifiedComparesWithTheSavedState) {
  editor_.Select({{0}});
  editor_.MoveSelected(1, 0);
  editor_.MoveSelected(1, 0);
  editor_.MarkSaved();
  EXPECT_FALSE(editor_.Modified());
  editor_.Undo();
  EXPECT_TRUE(editor_.Modified());
  editor_.Redo();
  EXPECT_FALSE(editor_.Modified());
  // Undone past the save and then changed otherwise: the saved state is
  // gone for good.
  editor_.Undo();
  // This new step replaces the undone one that led to the saved state. The history is again two
  // steps long, as it was at the save, so a comparison by length alone would wrongly report no
  // change.
  editor_.MoveSelected(0, 1);
  EXPECT_TRUE(editor_.Modified());
  editor_.Undo();
  EXPECT_TRUE(editor_.Modified());
}

TEST_F(EveryKind, ProblemsFollowEveryEditAndUndo) {
  EXPECT_TRUE(editor_.Problems().empty());
  editor_.Select({{10}});  // the button, onto the memo
  // The button's rows become 14 and 15, and the memo covers rows 10 to 14, so they share row 14.
  editor_.MoveSelected(0, -2);
  ASSERT_EQ(editor_.Problems().size(), 1u);
  EXPECT_EQ(editor_.Problems()[0],
            (Problem{10, "control 11 Control: overlaps control 10 Control"}));
  editor_.Undo();
  EXPECT_TRUE(editor_.Problems().empty());
  editor_.Redo();
  EXPECT_EQ(editor_.Problems().size(), 1u);
}

TEST_F(EveryKind, TabWalksTheCreationOrderThroughTheDialog) {
  EXPECT_TRUE(editor_.Selected().IsDialog());
  editor_.SelectNext();
  EXPECT_EQ(editor_.Selected(), (Selection{{0}}));
  editor_.SelectPrevious();
  EXPECT_TRUE(editor_.Selected().IsDialog());
  // The dialog stands between the last control and the first, so stepping back from it leads to 10
  // and stepping on from 10 returns to it.
  editor_.SelectPrevious();
  EXPECT_EQ(editor_.Selected(), (Selection{{10}}));
  editor_.SelectNext();
  EXPECT_TRUE(editor_.Selected().IsDialog());
  // Select drops an index that has no control, here 99, and the repeat of one already picked.
  editor_.Select({{3, 99, 3}});
  EXPECT_EQ(editor_.Selected(), (Selection{{3}}));
}

}  // namespace
}  // namespace dlg
