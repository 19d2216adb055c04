// The property panel: docked beside the surface, it always shows the fields
// of the selection (for several controls, the fields they share, each with
// the common value or a mark that the values differ) and edits them where
// they stand. Texts and numbers are typed with the line editor, flag words
// are a list of their named bits to toggle, closed sets of values a list to
// pick from, a cluster's items a list to add to, remove from, reorder and
// edit. Every value set is one undo step, on every selected control at once;
// a control renamed takes the links that named it along.
//
// The session owns one, hands it the keys, clicks and pastes while it has
// the focus, and lets it draw itself in its part of the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/stored_text.h"
#include "designer/editor.h"
#include "dlgedit/key_table.h"
#include "dlgedit/line_editor.h"
#include "dlgedit/property_fields.h"
#include "dlgedit/term_grid.h"
#include "screen/screen_grid.h"

namespace dlg {

class PropertyPanel {
 public:
  // What the session is to do after a key, a click or a paste.
  struct Reply {
    // A key the panel does not take, to be done as on the surface.
    std::optional<EditAction> surfaceAction;
    bool leave = false;  // the focus goes back to the surface
    std::string status;  // a message: why a value was refused, how many links followed
  };

  // Shows the fields of the editor's selection as the document holds them
  // now; cheap when neither has changed. A new selection ends any editing.
  void Follow(const Editor& editor);

  // The part of the screen the panel has, for paging and clicks.
  void SetArea(const CellRect& area) { area_ = area; }

  Reply HandleKey(const Key& key, Editor& editor);
  Reply HandlePaste(std::string_view text, Editor& editor);
  // A press at the screen cell (x, y), inside the panel's area.
  Reply HandlePress(int x, int y, Editor& editor);
  // The wheel: `lines` rows down (negative: up), the chosen row kept.
  void Scroll(int lines);

  // Ends any editing, the value left as it was.
  void StopEditing();
  // A value being typed and not set yet, which a rescue keeps: empty when
  // no value is typed or it is as the field holds it.
  std::optional<std::string> PendingValue() const;
  // Sets the value being typed on `editor` (a copy of the document, for a
  // rescue) as Enter would, the panel itself unchanged; false when it
  // cannot be set as it stands.
  bool SetPendingOn(Editor& editor) const;

  // The key place of what the panel is doing: its fields, a value typed,
  // a flag word's bits, a choice, a cluster's items.
  KeyPlace Place() const;
  // The status line while the panel has the focus: the keys of the place,
  // then the chosen field's name and purpose.
  std::string Hint() const;

  void Draw(const CellRect& area, bool focused, TermGrid& grid);

  // For tests and the session: the field rows as shown, the chosen one.
  struct Row {
    std::string name;
    std::string value;  // the common value; empty when the values differ
    bool differs = false;
    std::string_view purpose;
  };
  const std::vector<Row>& Rows() const { return rows_; }
  std::size_t Current() const { return current_; }
  const std::string& Title() const { return header_; }

 private:
  enum class Mode { kFields, kLine, kFlags, kChoices, kItems, kItemLine };

  void Rebuild(const Editor& editor, bool newSelection);
  const FieldInfo* FieldOf(std::size_t item, const Editor& editor) const;
  const FieldInfo* CurrentField(const Editor& editor) const;
  std::string Header(const Editor& editor) const;

  Reply FieldsKey(const Key& key, Editor& editor);
  Reply LineKey(const Key& key, Editor& editor);
  Reply FlagsKey(const Key& key, Editor& editor);
  Reply ChoicesKey(const Key& key, Editor& editor);
  Reply ListKeyLeft(const Key& key, Reply reply);
  Reply ItemsKey(const Key& key, Editor& editor);
  Reply PasteItems(std::string_view text, Editor& editor);

  void Open(Editor& editor);
  void StartTyping(std::string_view text);
  // Sets the typed value on every item shown; returns why it cannot be.
  std::string SetTyped(const std::string& typed, Editor& editor, Reply& reply);
  std::string SetNumber(std::int64_t value, Editor& editor);
  void ToggleBit(std::uint16_t bit, Editor& editor);
  std::string SetItems(std::vector<std::string> texts, Editor& editor);
  // A warning when renaming to `name` would join links to another control.
  std::string RenameWarning(const std::string& name, const Editor& editor) const;
  // Moves the row of a flag, choice or item list of `count` rows; false
  // when `action` is not a move.
  bool MoveSubRow(EditAction action, std::size_t count);
  std::size_t SubRows() const;
  void KeepInView(std::size_t row, std::size_t& first) const;
  int PageRows() const { return std::max(1, area_.Height() - 1); }

  void DrawFields(const CellRect& area, bool focused, TermGrid& grid);
  void DrawFlags(const CellRect& area, TermGrid& grid);
  void DrawChoices(const CellRect& area, TermGrid& grid);
  void DrawItems(const CellRect& area, TermGrid& grid);
  void DrawTypingNote(const CellRect& area, int y, TermGrid& grid) const;

  // What is shown: the items (kDialogIndex for the dialog) and the document
  // version the rows were made from.
  std::vector<std::size_t> items_ = {kDialogIndex};
  unsigned long version_ = static_cast<unsigned long>(-1);
  bool followed_ = false;
  std::string header_;
  std::vector<Row> rows_;
  std::size_t current_ = 0;
  std::size_t first_ = 0;    // the first row shown
  bool keepCurrent_ = true;  // false after the wheel: the rows shown stay
  CellRect area_;

  Mode mode_ = Mode::kFields;
  LineEditor line_;
  std::string confirmName_;  // a rename warned of: Enter again sets it
  std::string typingNote_;   // why the value typed was not set, shown beside it
  const FlagTable* flags_ = nullptr;
  std::vector<FieldChoice> choices_;
  std::vector<std::string> itemTexts_;  // script bytes of the cluster's items
  bool newItem_ = false;                // the item typed is added, not replaced
  std::size_t subRow_ = 0;              // the row of the flag, choice or item list
  std::size_t subFirst_ = 0;
  // The flag list and the choices, as the rows have them now.
  std::uint16_t setBits_ = 0;   // set in every item shown
  std::uint16_t someBits_ = 0;  // set in some of them
  std::optional<std::int64_t> commonNumber_;

  TextStore scratch_;  // texts of values typed, before the editor adopts them
};

}  // namespace dlg
