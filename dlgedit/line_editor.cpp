/*
 * Edits one line held as UTF-32, so that the cursor and the erasing count code points, while UTF-8
 * goes in and comes out. A key is looked up in the key table first; one with no action there is
 * inserted if it is text. An edit keeps the state before it for undo and empties the redo stack,
 * while cursor moves leave both alone. Show scrolls from where its last call left off.
 */
#include "dlgedit/line_editor.h"

#include <algorithm>

#include "dlgedit/key_table.h"
#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"

namespace dlg {
namespace {

bool IsWordCharacter(char32_t c) { return c != U' '; }

}  // namespace

LineEditor::LineEditor(std::string_view text) : text_(DecodeUtf8(text)), cursor_(text_.size()) {}

void LineEditor::Remember(bool typing) {
  // Typing "abc" in one run into an empty line keeps only the empty state, so one undo takes out
  // all three characters.
  if (!(typing && typingRun_)) undo_.push_back({text_, cursor_});
  redo_.clear();
  typingRun_ = typing;
}

LineEditor::Outcome LineEditor::Handle(const Key& key) {
  const std::optional<EditAction> action = ActionOfKey(key, KeyPlace::kFormField);
  if (!action) {
    if (!key.IsText()) return Outcome::kNotMine;
    Remember(true);
    text_.insert(cursor_++, 1, key.character);
    return Outcome::kEdited;
  }
  const std::u32string before = text_;
  const std::size_t cursorBefore = cursor_;
  const bool wasTyping = typingRun_;
  // A cursor move or an erasure ends the run, so what is typed after it is undone on its own.
  typingRun_ = false;
  switch (*action) {
    case EditAction::kUndo:
    case EditAction::kRedo: {
      std::vector<State>& from = *action == EditAction::kUndo ? undo_ : redo_;
      std::vector<State>& to = *action == EditAction::kUndo ? redo_ : undo_;
      if (from.empty()) {
        // A redo that finds nothing leaves the run going: the next character typed still joins it.
        typingRun_ = wasTyping;
        return Outcome::kEdited;
      }
      to.push_back({text_, cursor_});
      text_ = std::move(from.back().text);
      cursor_ = from.back().cursor;
      from.pop_back();
      return Outcome::kEdited;
    }
    case EditAction::kSetValue: return Outcome::kSet;
    case EditAction::kCancelValue: return Outcome::kCancel;
    case EditAction::kCursorLeft:
      if (cursor_ > 0) --cursor_;
      break;
    case EditAction::kCursorRight:
      if (cursor_ < text_.size()) ++cursor_;
      break;
    case EditAction::kCursorHome: cursor_ = 0; break;
    case EditAction::kCursorEnd: cursor_ = text_.size(); break;
    case EditAction::kWordLeft:
      // To the start of the word the cursor is in, or of the one before.
      while (cursor_ > 0 && !IsWordCharacter(text_[cursor_ - 1])) --cursor_;
      while (cursor_ > 0 && IsWordCharacter(text_[cursor_ - 1])) --cursor_;
      break;
    case EditAction::kWordRight:
      // To the start of the next word.
      while (cursor_ < text_.size() && IsWordCharacter(text_[cursor_])) ++cursor_;
      while (cursor_ < text_.size() && !IsWordCharacter(text_[cursor_])) ++cursor_;
      break;
    case EditAction::kEraseCharacter:
      if (cursor_ > 0) text_.erase(--cursor_, 1);
      break;
    case EditAction::kEraseForward:
      if (cursor_ < text_.size()) text_.erase(cursor_, 1);
      break;
    case EditAction::kEraseToStart:
      text_.erase(0, cursor_);
      cursor_ = 0;
      break;
    case EditAction::kEraseToEnd: text_.erase(cursor_); break;
    default: return Outcome::kNotMine;
  }
  // Comparing the texts keeps cursor moves, and erasing where there is nothing to erase, out of
  // the undo history.
  if (text_ != before) {
    undo_.push_back({before, cursorBefore});
    redo_.clear();
  }
  return Outcome::kEdited;
}

void LineEditor::Insert(std::string_view text) {
  std::u32string added;
  char32_t before = 0;
  for (const char32_t c : DecodeUtf8(text)) {
    // A line break pasted as CR LF is one blank, as one of LF alone is.
    if (c == U'\n' && before == U'\r') {
      // Remembering the line feed lets a second one count again: CR LF LF gives two blanks.
      before = c;
      continue;
    }
    before = c;
    if (c == U'\n' || c == U'\r' || c == U'\t') {
      added += U' ';
    } else if (c >= 32 && c != 127) {
      added += c;
    }
  }
  // Text that is dropped entirely must not add an undo state or lose the redo ones.
  if (added.empty()) return;
  Remember(false);
  text_.insert(cursor_, added);
  cursor_ += added.size();
}

std::string LineEditor::Text() const {
  std::string text;
  for (const char32_t c : text_) AppendUtf8(text, c);
  return text;
}

LineEditor::Shown LineEditor::Show(int width) {
  const auto cells = static_cast<std::size_t>(std::max(width, 1));
  // The cursor may stand after the last character, so it needs a cell too.
  if (cursor_ < first_) first_ = cursor_;
  // Puts the cursor in the last cell: with 10 cells, the cursor at 12 and first_ at 0, first_
  // becomes 3 and the column 9.
  if (cursor_ >= first_ + cells) first_ = cursor_ - cells + 1;
  first_ = std::min(first_, text_.size());
  Shown shown;
  for (std::size_t i = first_; i < text_.size() && i < first_ + cells; ++i) {
    AppendUtf8(shown.text, text_[i]);
  }
  shown.cursorColumn = static_cast<int>(cursor_ - first_);
  return shown;
}

}  // namespace dlg
