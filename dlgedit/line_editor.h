// One line of text being typed: a cursor moved by character and by word,
// erasing on either side of it, a pasted text taken as one insertion, and
// the part of the line a field of a given width shows, scrolled so that the
// cursor is always in it. Keys are read from the key table's place for
// typing a value. Its own undo and redo step through the changes to the
// text, a run of characters typed one after another being one change.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dlgedit/key.h"

namespace dlg {

class LineEditor {
 public:
  LineEditor() = default;
  // `text` in UTF-8, the cursor after its end.
  explicit LineEditor(std::string_view text);

  enum class Outcome {
    kEdited,   // the text or the cursor changed (or could not: at an end)
    kSet,      // Enter: the caller takes Text()
    kCancel,   // Esc: the caller keeps the old value
    kNotMine,  // no key of typing: the caller decides
  };
  Outcome Handle(const Key& key);

  // Inserts `text` at the cursor as one insertion; line breaks and tabs in
  // it become blanks, other control characters are dropped (a value is one
  // line).
  void Insert(std::string_view text);

  std::string Text() const;
  std::size_t Cursor() const { return cursor_; }  // in characters

  // What a field `width` cells wide shows: the characters from First() on,
  // and the cursor's column in it. Scrolls only as far as the cursor needs.
  struct Shown {
    std::string text;  // UTF-8
    int cursorColumn = 0;
  };
  Shown Show(int width);

 private:
  struct State {
    std::u32string text;
    std::size_t cursor = 0;
  };
  // Keeps the state before a change for undo; a character typed right after
  // another joins that one's change.
  void Remember(bool typing);

  std::u32string text_;
  std::size_t cursor_ = 0;
  std::size_t first_ = 0;  // the first character shown
  std::vector<State> undo_;
  std::vector<State> redo_;
  bool typingRun_ = false;  // the last change was a character typed
};

}  // namespace dlg
