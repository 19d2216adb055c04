// The property form of a session: its rows from the table of kinds, typing
// a value, and setting it as one undo step.
#include <algorithm>

#include "dlgedit/edit_session.h"
#include "dlgedit/property_fields.h"
#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"

namespace dlg {

// Binds the form to one item through formItem_, which FillForm and CommitFormRow read afterwards,
// so it is set before the rows are filled. With two or more controls selected it only sets the
// status and leaves the focus where it was.
void EditSession::OpenForm() {
  const Selection& selected = editor_.Selected();
  if (selected.controls.size() > 1) {
    view_.status = "The property form shows one item: select one.";
    return;
  }
  formItem_ = selected.IsDialog() ? kDialogIndex : selected.controls[0];
  view_.formRow = 0;
  view_.formEditing = false;
  view_.focus = Focus::kProperties;
  FillForm();
}

void EditSession::FillForm() {
  const ScriptItem& item = editor_.Doc().Item(formItem_);
  view_.form.clear();
  for (const FieldInfo* field : FormFieldsOf(item)) {
    view_.form.push_back({std::string(field->name), ShowField(*field, item)});
  }
  // The rebuilt form may be shorter than the one before: row 9 of a form that now has 8 rows
  // becomes row 7.
  view_.formRow = std::min(view_.formRow, view_.form.size() - 1);
}

// Works in two states. While a value is being typed, each key ends in the first branch, so no key
// can undo, save or close in the middle of it; otherwise keys move between rows, start typing or
// leave the form.
void EditSession::HandleFormKey(const Key& key) {
  if (view_.formEditing) {
    const std::optional<EditAction> typing = ActionOfKey(key, KeyPlace::kFormField);
    if (typing == EditAction::kSetValue) {
      CommitFormRow();
    } else if (typing == EditAction::kCancelValue) {
      // Typing goes to formInput and not to the row, so dropping the flag is enough to bring the
      // old value back.
      view_.formEditing = false;
      view_.status.clear();
    } else if (typing == EditAction::kEraseCharacter) {
      // Erases a whole code point rather than a byte: a two-byte UTF-8 letter goes in one step and
      // leaves no half behind.
      std::u32string text = DecodeUtf8(view_.formInput);
      if (!text.empty()) text.pop_back();
      view_.formInput.clear();
      for (const char32_t c : text) AppendUtf8(view_.formInput, c);
    } else if (key.IsText()) {
      AppendUtf8(view_.formInput, key.character);
    }
    return;
  }
  const std::optional<EditAction> own = ActionOfKey(key, KeyPlace::kForm);
  if (own == EditAction::kLineDown && view_.formRow + 1 < view_.form.size()) ++view_.formRow;
  else if (own == EditAction::kLineUp && view_.formRow > 0) --view_.formRow;
  else if (own == EditAction::kChoose && view_.formRow < view_.form.size()) {
    view_.formEditing = true;
    view_.formInput = view_.form[view_.formRow].value;
  } else if (own == EditAction::kClose) {
    view_.focus = Focus::kSurface;
  } else if (const auto action = ActionOfKey(key);
             action == EditAction::kUndo || action == EditAction::kRedo ||
             action == EditAction::kSave || action == EditAction::kQuit) {
    // The form's rows are a copy of the item's values, so the form is left before an action such
    // as undo can change the document under it.
    view_.focus = Focus::kSurface;
    Perform(*action);
  }
}

// Asks for the fields of the current item again, in the order FillForm used, so that formRow picks
// the same field here as on the screen. Any error keeps the form in typing.
void EditSession::CommitFormRow() {
  const ScriptItem& current = editor_.Doc().Item(formItem_);
  const std::vector<const FieldInfo*> fields = FormFieldsOf(current);
  if (view_.formRow >= fields.size()) return;
  const FieldInfo& field = *fields[view_.formRow];
  std::string error;
  if (field.token == FieldToken::kTextList) {
    const std::vector<std::string> texts = SplitItemTexts(view_.formInput, error);
    if (error.empty()) editor_.SetClusterItems(formItem_, texts);
  } else if (field.name == "itemCount") {
    error = "it follows the number of items";
  } else {
    // The value is set on a copy, so text that SetField refuses leaves the document as it was.
    ScriptItem changed = current;
    error = SetField(field, changed, view_.formInput, scratch_);
    if (error.empty()) editor_.SetItem(formItem_, changed);
  }
  if (!error.empty()) {
    view_.status = std::string(field.name) + ": " + error;
    return;  // the text stays for the user to mend
  }
  view_.formEditing = false;
  view_.status.clear();
  FillForm();  // a new validator form brings other fields
}

}  // namespace dlg
