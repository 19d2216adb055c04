#include "dlgedit/line_editor.h"

#include <gtest/gtest.h>

#include "dlgedit/input_event.h"

namespace dlg {
namespace {

// Types `keys` (as events are written) into an editor holding `text`.
LineEditor Typed(const char* text, const char* keys) {
  LineEditor line(text);
  const std::vector<InputEvent> events = ParseEvents(keys).value();
  for (const InputEvent& event : events) {
    if (event.kind == EventKind::kPaste)
      line.Insert(event.text);
    else
      line.Handle(event.key);
  }
  return line;
}

TEST(LineEditor, EditsAtTheCursor) {
  const struct {
    const char* text;
    const char* keys;
    const char* after;
    std::size_t cursor;
  } cases[] = {
      {"Fill in evrey field.", "<home><c-right><c-right><right><right><del><right>r",
       "Fill in every field.", 12},
      {"abc", "<left><left>X", "aXbc", 2},
      {"abc", "<home><left><backspace>", "abc", 0},  // nothing before the start
      {"abc", "<end><right><del>", "abc", 3},        // nor after the end
      {"one two  three", "<c-left>", "one two  three", 9},
      {"one two  three", "<c-left><c-left><c-left><c-left>", "one two  three", 0},
      {"one two  three", "<home><c-right><c-right>", "one two  three", 9},
      {"one two three", "<c-left><c-left><c-u>", "two three", 0},
      {"one two three", "<c-left><c-left><c-k>", "one ", 4},
      {"caf", "\u00E9!", "caf\u00E9!", 5},  // characters, not bytes
      // A paste is one insertion at the cursor, its line breaks blanks.
      {"ab", "<left><paste>1\r\n2\n3\t4</paste>", "a1 2 3 4b", 8},
      {"", "<paste><esc>x<ret></paste>", "<esc>x<ret>", 11},
  };
  for (const auto& c : cases) {
    const LineEditor line = Typed(c.text, c.keys);
    EXPECT_EQ(line.Text(), c.after) << c.keys;
    EXPECT_EQ(line.Cursor(), c.cursor) << c.keys;
  }
}

// Undo goes back one change at a time (a run of characters typed is one,
// a cursor move ends the run), redo forward again, and a new change after
// an undo drops what could be redone.
TEST(LineEditor, UndoAndRedoStepThroughTheChangesTyped) {
  const struct {
    const char* text;
    const char* keys;
    const char* after;
    std::size_t cursor;
  } cases[] = {
      {"Nmae", "<home><right><del><right>m<c-z>", "Nae", 2},
      {"Nmae", "<home><right><del><right>m<c-z><c-z>", "Nmae", 1},
      {"Nmae", "<home><right><del><right>m<c-z><c-z><c-y><c-y>", "Name", 3},
      {"", "abc<left>d<c-z>", "abc", 2},
      {"", "abc<left>d<c-z><c-z>", "", 0},
      {"x", "<c-z><c-y>", "x", 1},  // nothing to undo or redo
      {"ab", "<paste>cd</paste><c-u><c-z>", "abcd", 4},
      {"ab", "<paste>cd</paste><c-z>", "ab", 2},
      {"ab", "c<c-z>d<c-y>", "abd", 3},                       // d dropped what could be redone
      {"ab", "<left><left><left><backspace><c-z>", "ab", 0},  // nothing erased
  };
  for (const auto& c : cases) {
    const LineEditor line = Typed(c.text, c.keys);
    EXPECT_EQ(line.Text(), c.after) << c.keys;
    EXPECT_EQ(line.Cursor(), c.cursor) << c.keys;
  }
}

TEST(LineEditor, EnterSetsEscKeepsOtherKeysAreTheCallers) {
  LineEditor line("x");
  EXPECT_EQ(line.Handle(Key::Named(NamedKey::kEnter)), LineEditor::Outcome::kSet);
  EXPECT_EQ(line.Handle(Key::Named(NamedKey::kEscape)), LineEditor::Outcome::kCancel);
  EXPECT_EQ(line.Handle(Key::Named(NamedKey::kTab)), LineEditor::Outcome::kNotMine);
  EXPECT_EQ(line.Handle(Key::Char(U's', kControl)), LineEditor::Outcome::kNotMine);
  EXPECT_EQ(line.Text(), "x");
}

// A field narrower than the text shows the part around the cursor, which
// always has a cell, also after the last character.
TEST(LineEditor, TheFieldScrollsSoTheCursorShows) {
  LineEditor line("0123456789");
  LineEditor::Shown shown = line.Show(4);
  EXPECT_EQ(shown.text, "789");
  EXPECT_EQ(shown.cursorColumn, 3);
  for (int i = 0; i < 5; ++i) line.Handle(Key::Named(NamedKey::kLeft));
  shown = line.Show(4);  // the cursor before "5": the field starts there
  EXPECT_EQ(shown.text, "5678");
  EXPECT_EQ(shown.cursorColumn, 0);
  for (int i = 0; i < 3; ++i) line.Handle(Key::Named(NamedKey::kRight));
  shown = line.Show(4);  // still inside: no scrolling
  EXPECT_EQ(shown.text, "5678");
  EXPECT_EQ(shown.cursorColumn, 3);
  line.Handle(Key::Named(NamedKey::kRight));
  shown = line.Show(4);
  EXPECT_EQ(shown.text, "6789");
  EXPECT_EQ(shown.cursorColumn, 3);
}

}  // namespace
}  // namespace dlg
