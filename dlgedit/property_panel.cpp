/*
 * Lists the fields of the selected items as rows and carries out the keys, pastes and clicks made
 * on them. Each of these first goes through Follow, which rebuilds the rows when the selection or
 * the document's version has changed; mode_ then says whether the input belongs to the field list,
 * a typed line, or a list of flags, choices or cluster items. Edits are made on copies of the
 * items and reach the editor only when each copy has been accepted. Several items are edited
 * together through the fields they share, with items_[0] giving the order of the rows.
 */
#include "dlgedit/property_panel.h"

#include <algorithm>

#include "common/text_case.h"
#include "screen/dialog_drawing.h"
#include "scriptreader/field_purposes.h"

namespace dlg {
namespace {

// Names belong to one control each: several controls never share a field
// of these.
bool IsOwnName(const FieldInfo& field) {
  // Rebuild leaves these rows out when more than one item is shown. The item list reads and writes
  // items_[0] alone, so it must not be offered for several.
  return field.name == "varName" || field.name == "dataFieldName" || field.name == "items" ||
         field.name == "itemCount";
}

// Two kinds may describe the same field in separate entries, so fields are matched by what they
// describe and not by address.
bool SameField(const FieldInfo& a, const FieldInfo& b) {
  return a.name == b.name && a.token == b.token && a.meaning == b.meaning && a.bits == b.bits;
}

// Field `fa` of `a` and the same field `fb` of `b` hold the same value.
bool SameValue(const FieldInfo& fa, const ScriptItem& a, const FieldInfo& fb, const ScriptItem& b) {
  // Each side is read through its own FieldInfo, because the two items may be of different kinds.
  switch (fa.token) {
    case FieldToken::kNumber: return fa.number(a) == fb.number(b);
    case FieldToken::kQuoted: return fa.text(a).View() == fb.text(b).View();
    case FieldToken::kTextList: {
      const TextList x = fa.list(a);
      const TextList y = fb.list(b);
      // Equal lengths must be settled first, since the loop uses one index for both lists.
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].View() != y[i].View()) return false;
      }
      return true;
    }
  }
  return false;
}

// The order the panel lists an item's fields in: its variable, the fields of
// its kind (what a designer changes most), then the rest of the common ones.
std::vector<const FieldInfo*> PanelOrder(const ScriptItem& item) {
  std::vector<const FieldInfo*> fields = FormFieldsOf(item);
  std::stable_partition(fields.begin(), fields.end(),
                        [](const FieldInfo* field) { return field->name == "varName"; });
  // Starts after the first entry so that the variable name stays in front, which needs a list that
  // is not empty. Common fields are recognised by address; that works because FormFieldsOf hands
  // out pointers into kCommonFields itself.
  std::stable_partition(fields.begin() + 1, fields.end(), [](const FieldInfo* field) {
    return std::none_of(kCommonFields.begin(), kCommonFields.end(),
                        [&](const FieldInfo& common) { return &common == field; });
  });
  return fields;
}

// The surface's keys a list of the panel passes on: undo and redo (a bit
// toggled is undone where it was toggled), save and quit.
std::optional<EditAction> ListPassesOn(const Key& key) {
  // Any other surface action comes back as nullopt, so an open list swallows its key.
  const std::optional<EditAction> action = ActionOfKey(key);
  if (action == EditAction::kUndo || action == EditAction::kRedo || action == EditAction::kSave ||
      action == EditAction::kQuit) {
    return action;
  }
  return std::nullopt;
}

}  // namespace

// With nothing selected the panel shows the dialog itself, so items_ is never empty after this
// call and items_[0] can be used freely. A changed version alone, as after an edit, rereads the
// rows but leaves the mode as it is; a new selection also ends any editing. The handlers index
// rows_ and items_, so they rely on this having run first.
void PropertyPanel::Follow(const Editor& editor) {
  std::vector<std::size_t> items = editor.Selected().controls;
  if (items.empty()) items.push_back(kDialogIndex);
  const bool newSelection = !followed_ || items != items_;
  if (!newSelection && version_ == editor.Doc().Version()) return;
  followed_ = true;
  items_ = std::move(items);
  version_ = editor.Doc().Version();
  Rebuild(editor, newSelection);
}

void PropertyPanel::Rebuild(const Editor& editor, bool newSelection) {
  const Document& document = editor.Doc();
  // Taken before the rows are cleared, because the chosen field is found again by name and its row
  // number may change.
  const std::string currentName = current_ < rows_.size() ? rows_[current_].name : std::string();
  if (newSelection) StopEditing();
  rows_.clear();
  const ScriptItem& first = document.Item(items_[0]);
  std::vector<const FieldInfo*> fields;
  // The first item sets which rows there can be and their order. The other items can only take
  // rows away or mark them as differing.
  for (const FieldInfo* field : PanelOrder(first)) {
    if (items_.size() == 1 || !IsOwnName(*field)) fields.push_back(field);
  }
  // Each other item once: the fields it lacks are dropped, the values it
  // holds differently marked. Values are compared as stored, not as shown.
  std::vector<bool> differs(fields.size(), false);
  for (std::size_t k = 1; k < items_.size(); ++k) {
    const ScriptItem& other = document.Item(items_[k]);
    const std::vector<const FieldInfo*> own = FormFieldsOf(other);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      // A dropped field becomes null and is not erased, so that fields and differs keep the same
      // indices. With three items, a field the second one lacks is nulled in the first round and
      // skipped here in the next.
      if (fields[f] == nullptr) continue;
      const auto match = std::find_if(own.begin(), own.end(), [&](const FieldInfo* candidate) {
        return SameField(*candidate, *fields[f]);
      });
      if (match == own.end())
        fields[f] = nullptr;
      else if (!differs[f])
        differs[f] = !SameValue(*fields[f], first, **match, other);
    }
  }
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (fields[f] == nullptr) continue;
    Row row;
    row.name = std::string(fields[f]->name);
    row.purpose = FieldPurpose(first.kind, *fields[f]);
    row.differs = differs[f];
    // A differing row keeps an empty value. PendingValue counts on this when it takes an empty
    // line as nothing typed.
    if (!row.differs) row.value = ShowField(*fields[f], first);
    rows_.push_back(std::move(row));
  }
  header_ = Header(editor);
  // The same field stays chosen from one item to the next.
  std::size_t found = rows_.size();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].name == currentName) found = i;
  }
  if (found < rows_.size()) current_ = found;
  // When the old field is gone the row number stays, cut to the list: row 9 becomes row 5 in a
  // list of six, and 0 in an empty one.
  if (current_ >= rows_.size()) current_ = rows_.empty() ? 0 : rows_.size() - 1;
  // Rereads the texts while the list is open, so that a change made elsewhere, such as an undo,
  // shows in it. These modes are entered only from a text list field of items_[0].
  if (mode_ == Mode::kItems || mode_ == Mode::kItemLine) {
    const ScriptItem& cluster = document.Item(items_[0]);
    itemTexts_.clear();
    for (const StoredText text : cluster.As<ClusterFields>().items) {
      itemTexts_.emplace_back(text.View());
    }
    // Only the list itself is cut to size. While a new item is being typed, subRow_ may rightly
    // stand one past the last text, for instance at 3 with three texts.
    if (mode_ == Mode::kItems && subRow_ >= itemTexts_.size()) {
      subRow_ = itemTexts_.empty() ? 0 : itemTexts_.size() - 1;
    }
  }
  if (mode_ == Mode::kFlags || mode_ == Mode::kChoices) {
    const FieldInfo* field = CurrentField(editor);
    if (field == nullptr) {
      mode_ = Mode::kFields;
      return;
    }
    // setBits_ gathers by AND and so starts full, someBits_ by OR and so starts empty. For the
    // words 0x0003 and 0x0006 they end as 0x0002, the bits all items have, and 0x0007, the bits at
    // least one has.
    setBits_ = 0xFFFF;
    someBits_ = 0;
    commonNumber_ = field->number(document.Item(items_[0]));
    for (const std::size_t item : items_) {
      const FieldInfo* own = FieldOf(item, editor);
      const std::int64_t value = own->number(document.Item(item));
      setBits_ &= static_cast<std::uint16_t>(value);
      someBits_ |= static_cast<std::uint16_t>(value);
      // Stays set only while all items agree. Once emptied it compares unequal to any number, so
      // it remains empty.
      if (commonNumber_ != value) commonNumber_.reset();
    }
  }
}

std::string PropertyPanel::Header(const Editor& editor) const {
  if (items_.size() > 1) return std::to_string(items_.size()) + " controls selected";
  const ScriptItem& item = editor.Doc().Item(items_[0]);
  // Controls are numbered from 1 for the user, so index 4 reads "5 "; the dialog gets no number.
  std::string header = items_[0] == kDialogIndex ? "" : std::to_string(items_[0] + 1) + " ";
  header += KindName(item.kind);
  header += " ";
  header += item.varName.View();
  return header;
}

// Looks the chosen row up in the item's own kind, since a FieldInfo's accessors belong to that
// kind. Null means that there is no chosen row or that the kind has no field of that name.
const FieldInfo* PropertyPanel::FieldOf(std::size_t item, const Editor& editor) const {
  if (current_ >= rows_.size()) return nullptr;
  return FindField(editor.Doc().Item(item).kind, rows_[current_].name);
}

const FieldInfo* PropertyPanel::CurrentField(const Editor& editor) const {
  return FieldOf(items_[0], editor);
}

// Only a field's typed line counts as pending; a cluster item being typed does not. The comparison
// is with the text as shown in the row, so opening a field and changing nothing yields nullopt.
std::optional<std::string> PropertyPanel::PendingValue() const {
  if (mode_ != Mode::kLine || current_ >= rows_.size()) return std::nullopt;
  std::string typed = line_.Text();
  // Where the values differ the line starts empty: nothing typed yet.
  const bool untouched = rows_[current_].differs ? typed.empty() : typed == rows_[current_].value;
  if (untouched) return std::nullopt;
  return typed;
}

// Tries the typed value on a copy of each item before setting any, so false means that the editor
// was not touched. The panel's own mode and typed line stay as they are either way.
bool PropertyPanel::SetPendingOn(Editor& editor) const {
  const std::optional<std::string> typed = PendingValue();
  if (!typed) return false;
  TextStore texts;
  std::vector<ScriptItem> changed;
  for (const std::size_t item : items_) {
    const FieldInfo* field = FieldOf(item, editor);
    if (field == nullptr) return false;
    ScriptItem copy = editor.Doc().Item(item);
    if (!SetField(*field, copy, *typed, texts).empty()) return false;
    changed.push_back(copy);
  }
  for (std::size_t k = 0; k < items_.size(); ++k) editor.SetItem(items_[k], changed[k]);
  return true;
}

// Drops the rename waiting for confirmation together with the mode; a name left in confirmName_
// would let a later Enter skip the warning.
void PropertyPanel::StopEditing() {
  mode_ = Mode::kFields;
  typingNote_.clear();
  confirmName_.clear();
  newItem_ = false;
}

KeyPlace PropertyPanel::Place() const {
  switch (mode_) {
    case Mode::kFields: return KeyPlace::kForm;
    case Mode::kLine:
    case Mode::kItemLine: return KeyPlace::kFormField;
    case Mode::kFlags: return KeyPlace::kFlagList;
    case Mode::kChoices: return KeyPlace::kChoiceList;
    case Mode::kItems: return KeyPlace::kItemList;
  }
  return KeyPlace::kForm;
}

std::string PropertyPanel::Hint() const {
  // The keys first: they are short, and a narrow screen cuts the end.
  std::string hint = StatusKeys(Place());
  if (current_ < rows_.size()) {
    hint += "   ";
    hint += rows_[current_].name;
    hint += ": ";
    hint += rows_[current_].purpose;
  }
  return hint;
}

PropertyPanel::Reply PropertyPanel::HandleKey(const Key& key, Editor& editor) {
  Follow(editor);
  // Scroll clears this flag, and any key sets it again.
  keepCurrent_ = true;
  switch (mode_) {
    case Mode::kFields: return FieldsKey(key, editor);
    case Mode::kLine:
    case Mode::kItemLine: return LineKey(key, editor);
    case Mode::kFlags: return FlagsKey(key, editor);
    case Mode::kChoices: return ChoicesKey(key, editor);
    case Mode::kItems: return ItemsKey(key, editor);
  }
  return {};
}

PropertyPanel::Reply PropertyPanel::FieldsKey(const Key& key, Editor& editor) {
  Reply reply;
  const std::size_t count = rows_.size();
  const std::size_t page = static_cast<std::size_t>(PageRows());
  // kLeaveMode merely stands for a key without a meaning here; it has no case of its own and ends
  // in the default.
  switch (ActionOfKey(key, KeyPlace::kForm).value_or(EditAction::kLeaveMode)) {
    case EditAction::kLineDown:
      if (current_ + 1 < count) ++current_;
      return reply;
    case EditAction::kLineUp:
      if (current_ > 0) --current_;
      return reply;
    case EditAction::kScreenDown:
      // Going down stops at the last row: from row 7 of 10 with a page of 5, min(12, 9) gives 9.
      // The empty list is handled apart because count - 1 would wrap.
      current_ = count == 0 ? 0 : std::min(current_ + page, count - 1);
      return reply;
    case EditAction::kScreenUp: current_ = current_ > page ? current_ - page : 0; return reply;
    case EditAction::kToTop: current_ = 0; return reply;
    case EditAction::kToBottom: current_ = count == 0 ? 0 : count - 1; return reply;
    case EditAction::kChoose: Open(editor); return reply;
    case EditAction::kClose: reply.leave = true; return reply;
    default: break;
  }
  // A letter: the next field whose name starts with it.
  if (key.IsText() && key.character < 0x80 && key.character != U' ' && count > 0) {
    const char wanted = UpperAscii(static_cast<char>(key.character));
    // Starts one row below the chosen one and wraps round, coming to the chosen row last: with 5
    // rows and current_ 3 the order is 4, 0, 1, 2, 3. Pressing the same letter again therefore
    // steps through all fields that start with it.
    for (std::size_t step = 1; step <= count; ++step) {
      const std::size_t row = (current_ + step) % count;
      if (!rows_[row].name.empty() && UpperAscii(rows_[row].name[0]) == wanted) {
        current_ = row;
        break;
      }
    }
    // Returns even when no name matched, so a letter is not taken as a command of the surface.
    return reply;
  }
  reply.surfaceAction = ActionOfKey(key);
  return reply;
}

// Enter on a field: the editor its values need.
void PropertyPanel::Open(Editor& editor) {
  const FieldInfo* field = CurrentField(editor);
  if (field == nullptr) return;
  // The count follows the items, so Enter on it opens the items themselves.
  if (rows_[current_].name == "itemCount") {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      if (rows_[row].name == "items") {
        // The chosen row moves to "items" before the second call, which therefore cannot come back
        // into this branch.
        current_ = row;
        Open(editor);
        return;
      }
    }
  }
  const ScriptItem& item = editor.Doc().Item(items_[0]);
  subRow_ = 0;
  subFirst_ = 0;
  confirmName_.clear();
  // The order of the tests matters little for the values but decides the editor: a text list opens
  // its items, a table of separate bits opens toggles, a closed set of values opens a choice list,
  // and what is left is typed.
  if (field->token == FieldToken::kTextList) {
    mode_ = Mode::kItems;
  } else if (const FlagTable* table = FlagTableOf(*field); table && !table->wholeWords) {
    flags_ = table;
    mode_ = Mode::kFlags;
  } else if (std::vector<FieldChoice> choices = ChoicesOf(*field); !choices.empty()) {
    choices_ = std::move(choices);
    mode_ = Mode::kChoices;
    const std::int64_t value = field->number(item);
    // The cursor starts on the first item's value. A value not among the choices leaves it on row
    // 0.
    for (std::size_t i = 0; i < choices_.size(); ++i) {
      if (choices_[i].value == value) subRow_ = i;
    }
  } else {
    StartTyping(rows_[current_].value);
    return;
  }
  // A version that differs from the document's makes Follow rebuild although nothing changed. The
  // selection is the same, so the new mode survives, and Rebuild fills itemTexts_ or the bit masks
  // for it.
  version_ = static_cast<unsigned long>(-1);  // the list's state is read again
  Follow(editor);
}

void PropertyPanel::StartTyping(std::string_view text) {
  line_ = LineEditor(text);
  mode_ = Mode::kLine;
  confirmName_.clear();
  typingNote_.clear();
}

// Outside the item list a paste only fills the typed line; nothing is set until that line is
// accepted with LineKey.
PropertyPanel::Reply PropertyPanel::HandlePaste(std::string_view text, Editor& editor) {
  Follow(editor);
  if (mode_ == Mode::kItems) return PasteItems(text, editor);
  if (mode_ == Mode::kFields) {
    const FieldInfo* field = CurrentField(editor);
    if (field == nullptr || field->token == FieldToken::kTextList) return {};
    Open(editor);
    // The field may have opened a list of flags or choices, which cannot take text, so typing
    // starts on an empty line instead. A plain field keeps its present value and the paste is
    // inserted into it.
    if (mode_ != Mode::kLine) StartTyping("");
  } else if (mode_ != Mode::kLine && mode_ != Mode::kItemLine) {
    StartTyping("");
  }
  line_.Insert(text);
  return {};
}

// Lines pasted into a cluster's item list: an item each, after the chosen
// one, as one step.
PropertyPanel::Reply PropertyPanel::PasteItems(std::string_view text, Editor& editor) {
  Reply reply;
  std::vector<std::string> texts = itemTexts_;
  // New items go after the chosen one: with three items and row 0 chosen, two pasted lines take
  // rows 1 and 2. An empty list starts at 0.
  std::size_t at = texts.empty() ? 0 : subRow_ + 1;
  const std::size_t first = at;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    LineEditor line;
    line.Insert(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    // A carriage return and line feed count as one break, so "a\r\nb" gives two items and not an
    // empty one between them. A break at the very end adds no item, because the loop stops once
    // the text is used up.
    if (text.starts_with("\r\n"))
      text.remove_prefix(2);
    else if (!text.empty())
      text.remove_prefix(1);
    std::string error;
    const std::string bytes = ScriptBytesOf(line.Text(), error);
    // One line that cannot be stored ends the whole paste before SetItems is reached, so none of
    // the lines is added.
    if (!error.empty()) {
      reply.status = "item " + std::to_string(at + 1) + ": " + error;
      return reply;
    }
    texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(at++), bytes);
  }
  if (at == first) return reply;
  reply.status = SetItems(std::move(texts), editor);
  if (reply.status.empty()) subRow_ = at - 1;
  return reply;
}

PropertyPanel::Reply PropertyPanel::LineKey(const Key& key, Editor& editor) {
  Reply reply;
  switch (line_.Handle(key)) {
    case LineEditor::Outcome::kEdited:
      // Any edit withdraws a rename that was waiting for its second Enter, so a changed name is
      // checked again.
      confirmName_.clear();
      typingNote_.clear();
      return reply;
    case LineEditor::Outcome::kNotMine: return reply;
    case LineEditor::Outcome::kCancel:
      typingNote_.clear();
      if (mode_ == Mode::kItemLine) {
        // An item not added: the choice goes back to the one it would follow.
        if (newItem_ && subRow_ > 0) --subRow_;
        // Leaving an item's line goes back to the item list, not to the fields, so the next item
        // can be chosen at once.
        mode_ = Mode::kItems;
        newItem_ = false;
      } else {
        StopEditing();
      }
      return reply;
    case LineEditor::Outcome::kSet: break;
  }
  const std::string typed = line_.Text();
  if (mode_ == Mode::kItemLine) {
    std::string error;
    const std::string bytes = ScriptBytesOf(typed, error);
    if (error.empty()) {
      std::vector<std::string> texts = itemTexts_;
      // For a new item subRow_ is already the place it is to have, so it is inserted there; an
      // existing one is replaced. The document takes the list as a whole either way.
      if (newItem_) {
        texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(subRow_), bytes);
      } else if (subRow_ < texts.size()) {
        texts[subRow_] = bytes;
      }
      error = SetItems(std::move(texts), editor);
    }
    // The mode is left alone, so the typed text stays open to be corrected.
    if (!error.empty()) {
      typingNote_ = error;
      reply.status = "item " + std::to_string(subRow_ + 1) + ": " + error;
      return reply;
    }
    mode_ = Mode::kItems;
    newItem_ = false;
    return reply;
  }
  const std::string error = SetTyped(typed, editor, reply);
  if (!error.empty()) {
    typingNote_ = error;
    reply.status = rows_[current_].name + ": " + error;
    return reply;  // the text stays for the user to mend
  }
  // SetTyped clears confirmName_ when it has set the value. A name still there without an error
  // means that it only warned.
  if (!confirmName_.empty()) {
    typingNote_ = reply.status;
    return reply;  // a rename warned of waits for Enter again
  }
  StopEditing();
  return reply;
}

std::string PropertyPanel::RenameWarning(const std::string& name, const Editor& editor) const {
  const Document& document = editor.Doc();
  const std::size_t self = items_[0];
  // Another control's name is looked for first, ignoring case, so the search for links below runs
  // only for a name no other control has.
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (i != self && EqualIgnoringCase(document.Control(i).varName.View(), name)) {
      return name + " is the name of control " + std::to_string(i + 1) +
             " too: what links to it would link to this one. Enter again sets it, Esc keeps "
             "the old name.";
    }
  }
  // A link naming no control yet would join this one.
  const ScriptItem& renamed = document.Item(self);
  for (std::size_t i = 0; i < document.Size(); ++i) {
    const ScriptItem& other = document.Control(i);
    std::string warning;
    ForEachLinkField(other.kind, [&](const FieldInfo& field) {
      const std::string_view link = field.text(other).View();
      // Keeps the first link found in a control. A link that already matches the present name is
      // passed over, since a change of case alone brings in no new link.
      if (warning.empty() && !link.empty() && EqualIgnoringCase(link, name) &&
          !EqualIgnoringCase(link, renamed.varName.View())) {
        warning = "control " + std::to_string(i + 1) + " links to " + name +
                  ", which names no control: it would link to this one. Enter again sets it, "
                  "Esc keeps the old name.";
      }
    });
    if (!warning.empty()) return warning;
  }
  return {};
}

std::string PropertyPanel::SetTyped(const std::string& typed, Editor& editor, Reply& reply) {
  const Document& document = editor.Doc();
  if (rows_[current_].name == "itemCount") return "it follows the number of items";
  const bool rename =
      items_.size() == 1 && items_[0] != kDialogIndex && rows_[current_].name == "varName";
  // Asks only when one control's name changes by more than case. On the second Enter confirmName_
  // equals the typed text and the check is skipped; SetItemFollowingLinks still handles the name.
  if (rename && confirmName_ != typed &&
      !EqualIgnoringCase(typed, document.Item(items_[0]).varName.View())) {
    std::string error;
    const std::string bytes = ScriptBytesOf(typed, error);
    if (!error.empty()) return error;
    const std::string warning = RenameWarning(bytes, editor);
    if (!warning.empty()) {
      confirmName_ = typed;
      reply.status = warning;
      return {};  // not set yet: the panel waits for the second Enter
    }
  }
  // All copies are made and checked before the first is handed over, so an error on the third item
  // leaves the first two unchanged as well.
  std::vector<ScriptItem> changed;
  for (const std::size_t item : items_) {
    const FieldInfo* field = FieldOf(item, editor);
    if (field == nullptr) return "not a field of every item";
    ScriptItem copy = document.Item(item);
    const std::string error = SetField(*field, copy, typed, scratch_);
    if (!error.empty()) return error;
    changed.push_back(copy);
  }
  if (rename) {
    // A negative result is a refusal; otherwise it is the number of links changed along with the
    // name, reported when there are any.
    const int followed = editor.SetItemFollowingLinks(items_[0], changed[0]);
    if (followed < 0) return "a script cannot hold it";
    if (followed > 0) {
      reply.status = std::to_string(followed) +
                     (followed == 1 ? " link follows" : " links follow") + " the new name.";
    }
  } else {
    editor.BeginGroup();
    for (std::size_t k = 0; k < items_.size(); ++k) editor.SetItem(items_[k], changed[k]);
    editor.EndGroup();
  }
  confirmName_.clear();
  return {};
}

// Makes no range check of its own: both callers pass a value out of choices_.
std::string PropertyPanel::SetNumber(std::int64_t value, Editor& editor) {
  const Document& document = editor.Doc();
  std::vector<ScriptItem> changed;
  for (const std::size_t item : items_) {
    const FieldInfo* field = FieldOf(item, editor);
    if (field == nullptr) return "not a field of every item";
    ScriptItem copy = document.Item(item);
    field->setNumber(copy, value);
    // Without a validator its class is not used, and a script holds it empty.
    auto* line = std::get_if<InputLineFields>(&copy.own);
    // line is null for other kinds of item, so it is tested first. Choosing "none" stores 255,
    // which lies above kArgsValidator and empties the class.
    if (line != nullptr && field->name == "validatorKind" && line->validatorKind > kArgsValidator) {
      line->validatorClass = StoredText{};
    }
    changed.push_back(copy);
  }
  editor.BeginGroup();
  for (std::size_t k = 0; k < items_.size(); ++k) editor.SetItem(items_[k], changed[k]);
  editor.EndGroup();
  return {};
}

// Sets the bit on every item shown, or clears it when all have it; each
// keeps its other bits.
void PropertyPanel::ToggleBit(std::uint16_t bit, Editor& editor) {
  // The test asks for the whole of bit, as an entry may name several. With the words 0x0001 and
  // 0x0003, toggling 0x0002 first sets it on both, giving 0x0003 twice, and the next toggle clears
  // it on both. setBits_ must be current, which is why the callers run Follow afterwards.
  const bool clear = (setBits_ & bit) == bit;
  const Document& document = editor.Doc();
  std::vector<ScriptItem> changed;
  for (const std::size_t item : items_) {
    const FieldInfo* field = FieldOf(item, editor);
    if (field == nullptr) return;
    ScriptItem copy = document.Item(item);
    const auto word = static_cast<std::uint16_t>(field->number(copy));
    field->setNumber(copy, clear ? word & ~bit : word | bit);
    changed.push_back(copy);
  }
  editor.BeginGroup();
  for (std::size_t k = 0; k < items_.size(); ++k) editor.SetItem(items_[k], changed[k]);
  editor.EndGroup();
}

std::string PropertyPanel::SetItems(std::vector<std::string> texts, Editor& editor) {
  if (texts.size() > kMaxClusterItems) return "a cluster holds at most 32768 items";
  if (!editor.SetClusterItems(items_[0], texts)) {
    // A false answer counts as an error only if the list really differs; exchanging two equal
    // texts leaves it the same and passes.
    if (texts != itemTexts_) return "a script cannot hold it";
  }
  // Updated at once, without waiting for the next Follow, because ItemsKey compares subRow_ with
  // the new size right after a removal.
  itemTexts_ = std::move(texts);
  return {};
}

PropertyPanel::Reply PropertyPanel::FlagsKey(const Key& key, Editor& editor) {
  Reply reply;
  // flags_ is set by Open before it enters this mode and is not tested for null here.
  const std::size_t count = flags_->names.size();
  const EditAction action = ActionOfKey(key, KeyPlace::kFlagList).value_or(EditAction::kLeaveMode);
  if (MoveSubRow(action, count)) return reply;
  switch (action) {
    case EditAction::kToggle:
      if (subRow_ < count) ToggleBit(flags_->names[subRow_].word, editor);
      Follow(editor);
      return reply;
    case EditAction::kClose:
    case EditAction::kCancelValue: StopEditing(); return reply;
    default: break;
  }
  return ListKeyLeft(key, reply);
}

// A key a flag or choice list does not take itself: a surface key it
// passes on, or typed text, which starts typing the value instead.
PropertyPanel::Reply PropertyPanel::ListKeyLeft(const Key& key, Reply reply) {
  reply.surfaceAction = ListPassesOn(key);
  if (key.IsText()) {
    StartTyping("");
    // The key that started the typing is handed to the new line, so its character is not lost.
    line_.Handle(key);
  }
  return reply;
}

PropertyPanel::Reply PropertyPanel::ChoicesKey(const Key& key, Editor& editor) {
  Reply reply;
  const EditAction action =
      ActionOfKey(key, KeyPlace::kChoiceList).value_or(EditAction::kLeaveMode);
  if (MoveSubRow(action, choices_.size())) return reply;
  switch (action) {
    case EditAction::kChoose:
      if (subRow_ < choices_.size()) reply.status = SetNumber(choices_[subRow_].value, editor);
      // The list closes whatever SetNumber answered; a reason for refusing is kept in the status.
      StopEditing();
      return reply;
    case EditAction::kCancelValue: StopEditing(); return reply;
    default: break;
  }
  return ListKeyLeft(key, reply);
}

PropertyPanel::Reply PropertyPanel::ItemsKey(const Key& key, Editor& editor) {
  Reply reply;
  const std::size_t count = itemTexts_.size();
  std::vector<std::string> texts = itemTexts_;
  const EditAction action = ActionOfKey(key, KeyPlace::kItemList).value_or(EditAction::kLeaveMode);
  if (MoveSubRow(action, count)) return reply;
  switch (action) {
    case EditAction::kChoose:
      if (subRow_ < count) {
        line_ = LineEditor(ShownText(itemTexts_[subRow_]));
        mode_ = Mode::kItemLine;
        newItem_ = false;
      }
      break;
    case EditAction::kAddRow:
      // The new item follows the chosen one: row 1 of three gives place 2, and an empty list keeps
      // place 0. If the line is cancelled, LineKey steps back again.
      if (count > 0) ++subRow_;
      line_ = LineEditor();
      mode_ = Mode::kItemLine;
      newItem_ = true;
      break;
    case EditAction::kRemoveRow:
      if (subRow_ < count) {
        texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(subRow_));
        reply.status = SetItems(std::move(texts), editor);
        // Removing the last of three leaves two, so row 2 moves to row 1. Elsewhere the row number
        // stays and now names the item that followed.
        if (subRow_ > 0 && subRow_ >= itemTexts_.size()) --subRow_;
      }
      break;
    case EditAction::kRowUp:
      if (subRow_ > 0 && subRow_ < count) {
        std::swap(texts[subRow_], texts[subRow_ - 1]);
        reply.status = SetItems(std::move(texts), editor);
        --subRow_;
      }
      break;
    case EditAction::kRowDown:
      if (subRow_ + 1 < count) {
        std::swap(texts[subRow_], texts[subRow_ + 1]);
        reply.status = SetItems(std::move(texts), editor);
        ++subRow_;
      }
      break;
    case EditAction::kClose: StopEditing(); break;
    default: reply.surfaceAction = ListPassesOn(key); break;
  }
  return reply;
}

PropertyPanel::Reply PropertyPanel::HandlePress(int x, int y, Editor& editor) {
  Follow(editor);
  Reply reply;
  (void)x;
  const int line = y - area_.top - 1;  // the header is the first line
  if (line < 0) return reply;
  keepCurrent_ = true;
  switch (mode_) {
    case Mode::kFields: {
      const std::size_t row = first_ + static_cast<std::size_t>(line);
      if (row >= rows_.size()) return reply;
      // A click on the chosen field edits it, as a double click would.
      if (row == current_)
        Open(editor);
      else
        current_ = row;
      return reply;
    }
    case Mode::kFlags:
    case Mode::kChoices:
    case Mode::kItems: {
      const std::size_t row = subFirst_ + static_cast<std::size_t>(line);
      // Guards the indexing of names and choices_ below against a press under the last row.
      if (row >= SubRows()) return reply;
      subRow_ = row;
      if (mode_ == Mode::kFlags) {
        ToggleBit(flags_->names[row].word, editor);
        Follow(editor);
      } else if (mode_ == Mode::kChoices) {
        reply.status = SetNumber(choices_[row].value, editor);
        StopEditing();
      }
      return reply;
    }
    case Mode::kLine:
    case Mode::kItemLine: return reply;
  }
  return reply;
}

// The moves every list of the panel shares: by a row, by a screen, to an end.
bool PropertyPanel::MoveSubRow(EditAction action, std::size_t count) {
  // Returns true for every movement, even one that an end of the list stops, so the caller does
  // nothing more with the key. An empty list keeps row 0.
  const auto page = static_cast<std::size_t>(PageRows());
  const std::size_t last = count == 0 ? 0 : count - 1;
  switch (action) {
    case EditAction::kLineDown: subRow_ = std::min(subRow_ + 1, last); return true;
    case EditAction::kLineUp: subRow_ = subRow_ > 0 ? subRow_ - 1 : 0; return true;
    case EditAction::kScreenDown: subRow_ = std::min(subRow_ + page, last); return true;
    case EditAction::kScreenUp: subRow_ = subRow_ > page ? subRow_ - page : 0; return true;
    case EditAction::kToTop: subRow_ = 0; return true;
    case EditAction::kToBottom: subRow_ = last; return true;
    default: return false;
  }
}

std::size_t PropertyPanel::SubRows() const {
  switch (mode_) {
    case Mode::kFlags: return flags_->names.size();
    case Mode::kChoices: return choices_.size();
    case Mode::kItems:
    // An item being added is not in itemTexts_ yet but takes up a row, so three texts count as
    // four while it is typed.
    case Mode::kItemLine: return itemTexts_.size() + (newItem_ ? 1 : 0);
    default: return rows_.size();
  }
}

void PropertyPanel::Scroll(int lines) {
  const std::size_t rows = static_cast<std::size_t>(PageRows());
  std::size_t& first = mode_ == Mode::kFields || mode_ == Mode::kLine ? first_ : subFirst_;
  const std::size_t count = SubRows();
  // The furthest first row that still fills the page: 20 for 30 rows on a page of 10, and 0 when
  // the whole list fits.
  const std::size_t last = count > rows ? count - rows : 0;
  // Upwards, the size is compared before adding, so the unsigned sum cannot fall below zero: 10
  // and -3 give 7, while 2 and -3 give 0.
  if (lines < 0)
    first = first > static_cast<std::size_t>(-lines) ? first + lines : 0;
  else
    first = std::min(first + static_cast<std::size_t>(lines), last);
  keepCurrent_ = false;
}

// Moves the view by the least needed. With 10 rows shown from 0, row 12 makes first 3, so rows 3
// to 12 show; with first at 5, row 2 makes it 2.
void PropertyPanel::KeepInView(std::size_t row, std::size_t& first) const {
  const auto rows = static_cast<std::size_t>(PageRows());
  if (row < first) first = row;
  if (row >= first + rows) first = row - rows + 1;
}

}  // namespace dlg
