/*
 * Carries out the user's edits on a Document and keeps them undoable. An edit checks its input,
 * opens an EditStep, makes its changes through it and calls Finish, which hands the step to the
 * history with the selections before and after. EditStep applies each change as it records it, so
 * the document is already altered when Finish runs, and a step left without Finish could not be
 * undone. Undo and Redo replay the recorded changes and put the matching selection back. Copy,
 * duplicate and paste all meet in PasteEntries, which places the group and has AppendCopies rename
 * and insert it.
 */
#include "designer/editor.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/text_case.h"
#include "designer/control_defaults.h"
#include "designer/format_commands.h"
#include "designer/item_equality.h"
#include "designer/item_fields.h"
#include "designer/variable_names.h"
#include "scriptreader/kind_table.h"
#include "scriptwriter/script_writer.h"

namespace dlg {

namespace {

// The smallest rectangle round the bounds of `entries` (not empty).
CellRect BoxOf(const std::vector<DocItem>& entries) {
  // Starts from a real item rather than an empty rectangle, which would pull the box towards 0, 0.
  CellRect box = BoundsOf(entries.front().item);
  for (const DocItem& entry : entries) box = box.Union(BoundsOf(entry.item));
  return box;
}

// Bounds are worked out in int, but an item stores them in 16 bits: -32768 to 32767.
bool FitsInField(int value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

bool FitsInFields(const CellRect& b) {
  return FitsInField(b.left) && FitsInField(b.top) && FitsInField(b.right) && FitsInField(b.bottom);
}

// The casts would wrap a bound that is too large, 32768 becoming -32768, so callers ask
// FitsInFields first. A cluster's text list is shared with `entry`, not copied.
DocItem WithBounds(const DocItem& entry, const CellRect& b) {
  DocItem changed = entry;
  changed.item.left = static_cast<std::int16_t>(b.left);
  changed.item.top = static_cast<std::int16_t>(b.top);
  changed.item.right = static_cast<std::int16_t>(b.right);
  changed.item.bottom = static_cast<std::int16_t>(b.bottom);
  return changed;
}

// Every text of `item` one a script can hold (none has a Ctrl-Z), the
// fields of a validator form it does not use included: a change of form
// would bring them into the script.
bool CanBeSaved(const ScriptItem& item) {
  return UnholdableField(item, FieldScope::kStored) == nullptr;
}

int EdgeOf(const CellRect& b, Edge edge) {
  switch (edge) {
    case Edge::kLeft: return b.left;
    case Edge::kRight: return b.right;
    case Edge::kTop: return b.top;
    default: return b.bottom;
  }
}

// The names a pasted control refers to other controls by.
template <typename Visit>
void ForEachLink(ScriptItem& item, Visit visit) {
  // The visitor gets a copy of the link, which is written back after it returns, changed or not; a
  // caller that must know about a change has to note it itself.
  ForEachLinkField(item.kind, [&](const FieldInfo& field) {
    StoredText link = field.text(item);
    visit(link);
    field.setText(item, link);
  });
}

}  // namespace

// The changes of one edit, made on the document as they are recorded, so
// each sees the ones before it.
class EditStep {
 public:
  // Taken before the first change, since this is the selection Undo returns to.
  explicit EditStep(Editor& editor) : editor_(editor) { step_.before = editor.selection_; }

  void Replace(std::size_t index, DocItem after) {
    Document& document = editor_.document_;
    // An item that would stay the same is not recorded, which is how an edit without effect ends
    // in a Finish that returns false.
    if (SameItem(document.Item(index), after.item)) return;
    Change change{Change::Type::kReplace, index, 0, document.Entry(index),
                  std::move(after),       {},    {}};
    Keep(std::move(change));
  }
  void Insert(std::size_t index, DocItem entry) {
    Keep({Change::Type::kInsert, index, 0, {}, std::move(entry), {}, {}});
  }
  // `places`: distinct control indices, lowest first.
  void EraseAll(std::vector<std::size_t> places) {
    // The case of DeleteSelected while no control is selected.
    if (places.empty()) return;
    std::vector<DocItem> erased;
    erased.reserve(places.size());
    // Copied out before Keep applies the change, because afterwards the entries are gone from the
    // document and undoing could not bring them back.
    for (std::size_t index : places) erased.push_back(editor_.document_.Entry(index));
    Keep({Change::Type::kErase, 0, 0, {}, {}, std::move(places), std::move(erased)});
  }
  void Move(std::size_t from, std::size_t to) {
    if (from != to) Keep({Change::Type::kMove, from, to, {}, {}, {}, {}});
  }
  void Reorder(const std::vector<std::size_t>& order) {
    // Looks for the first control that would not stay in its place; the identity order has none
    // and records nothing.
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (order[k] != k) {
        Keep({Change::Type::kReorder, 0, 0, {}, {}, order, {}});
        return;
      }
    }
  }

  // New bounds for each of `targets` from `rebound(old bounds)`; an item
  // whose new bounds do not fit the fields' 16 bits stays as it is.
  template <typename Rebound>
  void ReboundEach(const std::vector<std::size_t>& targets, Rebound rebound) {
    const Document& document = editor_.document_;
    for (std::size_t index : targets) {
      const CellRect b = rebound(BoundsOf(document.Item(index)));
      if (FitsInFields(b)) Replace(index, WithBounds(document.Entry(index), b));
    }
  }

  // Records the step with the selection it leaves; false when it changed
  // nothing (the selection then stays as it was).
  bool Finish(Selection after) {
    if (step_.changes.empty()) return false;
    // Copied here and moved on the next line, so the order of the two matters. The step itself is
    // moved into the history, so this object is not to be used after a true result.
    editor_.selection_ = after;
    step_.after = std::move(after);
    editor_.history_.Push(std::move(step_));
    return true;
  }

 private:
  void Keep(Change change) {
    // Applied before it is recorded: the next change of the step then reads its old entries and
    // indices from the document as this one left it.
    Apply(editor_.document_, change);
    step_.changes.push_back(std::move(change));
  }

  Editor& editor_;
  Step step_;
};

Editor::Editor() = default;

Editor::Editor(const LoadedScript& script) : document_(script) {}

// Indices out of range and repeats are dropped, the order of picking is kept: with 3 controls {2,
// 2, 5, 0} becomes {2, 0}. Order counts, as Align and SameExtent measure by the first and Add
// links to the last.
void Editor::Select(Selection selection) {
  Selection kept;
  std::vector<bool> taken(document_.Size(), false);
  for (std::size_t index : selection.controls) {
    if (index >= document_.Size() || taken[index]) continue;
    taken[index] = true;
    kept.controls.push_back(index);
  }
  selection_ = std::move(kept);
}

// Goes round from the dialog through the controls in creation order and back to the dialog. With
// several selected it goes on from the first one picked.
void Editor::SelectNext() {
  if (document_.Size() == 0) return;
  if (selection_.IsDialog()) {
    selection_ = {{0}};
  } else if (selection_.controls.front() + 1 < document_.Size()) {
    selection_ = {{selection_.controls.front() + 1}};
  } else {
    selection_ = {};
  }
}

// The same round backwards: from the dialog to the last control, from control 0 to the dialog.
void Editor::SelectPrevious() {
  if (document_.Size() == 0) return;
  if (selection_.IsDialog()) {
    selection_ = {{document_.Size() - 1}};
  } else if (selection_.controls.front() > 0) {
    selection_ = {{selection_.controls.front() - 1}};
  } else {
    selection_ = {};
  }
}

std::size_t Editor::Add(ItemKind kind, int column, int row) {
  // kDialogIndex, which no control can have, tells the caller that nothing was added.
  if (kind < kButtonKind || kind > kLastControlKind) return kDialogIndex;
  // Far enough from the ends of the bounds' 16 bits for any new control.
  constexpr int kRoom = 64;
  // The left column ends at 32767 - 64 = 32703, so a control up to 64 columns wide still has a
  // right bound that fits.
  column = std::clamp(column, int{std::numeric_limits<std::int16_t>::min()},
                      std::numeric_limits<std::int16_t>::max() - kRoom);
  row = std::clamp(row, int{std::numeric_limits<std::int16_t>::min()},
                   std::numeric_limits<std::int16_t>::max() - kRoom);
  const std::size_t index = document_.Size();
  // Read before the edit, as Finish replaces the selection with the new control.
  const std::size_t beside = selection_.IsDialog() ? kDialogIndex : selection_.controls.back();
  EditStep edit(*this);
  edit.Insert(index, NewControl(document_, kind, column, row, beside));
  edit.Finish({{index}});
  return index;
}

bool Editor::DeleteSelected() {
  std::vector<std::size_t> doomed = selection_.controls;
  // The selection is in the order of picking, but EraseAll needs the lowest index first.
  std::sort(doomed.begin(), doomed.end());
  EditStep edit(*this);
  edit.EraseAll(std::move(doomed));
  return edit.Finish({});
}

bool Editor::MoveSelected(int dx, int dy) {
  const std::vector<std::size_t> targets =
      selection_.IsDialog() ? std::vector<std::size_t>{kDialogIndex} : selection_.controls;
  // All or nothing: every item is tested before the first one moves, so a group never loses its
  // arrangement because one member could not follow.
  for (std::size_t index : targets) {
    if (!FitsInFields(BoundsOf(document_.Item(index)).Shifted(dx, dy))) return false;
  }
  EditStep edit(*this);
  for (std::size_t index : targets) {
    edit.Replace(
        index, WithBounds(document_.Entry(index), BoundsOf(document_.Item(index)).Shifted(dx, dy)));
  }
  return edit.Finish(selection_);
}

bool Editor::ResizeSelected(int dw, int dh) {
  const std::vector<std::size_t> targets =
      selection_.IsDialog() ? std::vector<std::size_t>{kDialogIndex} : selection_.controls;
  EditStep edit(*this);
  // Unlike a move, this goes item by item: one that would shrink to nothing or leave the 16-bit
  // range is passed over while the others change. A control 3 columns wide ignores a `dw` of -3
  // but takes -2.
  for (std::size_t index : targets) {
    CellRect b = BoundsOf(document_.Item(index));
    b.right += dw;
    b.bottom += dh;
    // An item keeps at least one cell, where it can still be seen and picked.
    if (b.right <= b.left || b.bottom <= b.top || !FitsInFields(b)) continue;
    edit.Replace(index, WithBounds(document_.Entry(index), b));
  }
  return edit.Finish(selection_);
}

bool Editor::SetBounds(std::size_t index, CellRect bounds) {
  if (!IsItemIndex(index) || !FitsInFields(bounds)) return false;
  EditStep edit(*this);
  edit.Replace(index, WithBounds(document_.Entry(index), bounds));
  return edit.Finish(selection_);
}

// Makes no checks of its own; the setters below validate the index and the values before they come
// here. False means the entry equals the one already there.
bool Editor::ReplaceEntry(std::size_t index, DocItem entry) {
  EditStep edit(*this);
  edit.Replace(index, std::move(entry));
  return edit.Finish(selection_);
}

bool Editor::SetField(std::size_t index, std::string_view name, std::string_view text) {
  if (!IsItemIndex(index)) return false;
  const FieldInfo* field = FindField(document_.Item(index).kind, name);
  // Tested before Keep, so a refused text does not enter the document's store.
  if (field == nullptr || field->token != FieldToken::kQuoted || !ScriptCanHold(text)) {
    return false;
  }
  DocItem entry = document_.Entry(index);
  field->setText(entry.item, document_.Keep(text));
  return ReplaceEntry(index, std::move(entry));
}

bool Editor::SetField(std::size_t index, std::string_view name, std::int64_t number) {
  if (!IsItemIndex(index)) return false;
  const FieldInfo* field = FindField(document_.Item(index).kind, name);
  if (field == nullptr || field->token != FieldToken::kNumber) return false;
  // Both the signed and the unsigned reading of the field's width are let in: for 16 bits `half`
  // is 32768 and the range is -32768 to 65535.
  const std::int64_t half = std::int64_t{1} << (field->bits - 1);
  if (number < -half || number > 2 * half - 1) return false;
  DocItem entry = document_.Entry(index);
  field->setNumber(entry.item, number);
  if (std::holds_alternative<ClusterFields>(entry.item.own)) {
    // The item texts the script holds are as many as itemCount says.
    const std::size_t count = kind_table::ClusterTextCount(entry.item);
    const TextList& items = entry.item.As<ClusterFields>().items;
    if (count != items.size()) {
      // A higher count adds empty texts at the end, a lower one drops the last ones: A B with a
      // count of 3 becomes A, B and an empty text, with a count of 1 just A.
      std::vector<std::string_view> texts(count);
      for (std::size_t i = 0; i < count && i < items.size(); ++i) texts[i] = items[i].View();
      entry = document_.WithClusterItems(entry, texts);
    }
  }
  return ReplaceEntry(index, std::move(entry));
}

bool Editor::SetItem(std::size_t index, const ScriptItem& item) {
  // The kind of an item is fixed, and `own` must hold the same alternative, because the field
  // table picks its accessors by kind.
  if (!IsItemIndex(index) || item.kind != document_.Item(index).kind ||
      item.own.index() != document_.Item(index).own.index() || !CanBeSaved(item)) {
    return false;
  }
  // The list and the count must agree here; only SetField adjusts the list to a new count.
  if (const auto* cluster = std::get_if<ClusterFields>(&item.own);
      cluster != nullptr && cluster->items.size() != kind_table::ClusterTextCount(item)) {
    return false;
  }
  return ReplaceEntry(index, document_.Adopt(item));
}

// Returns how many links were rewritten, or -1 when the item is refused. Without a rename it is
// SetItem's result, so an item equal to the present one gives -1 too.
int Editor::SetItemFollowingLinks(std::size_t index, const ScriptItem& item) {
  if (index == kDialogIndex || index >= document_.Size()) return -1;
  // Own copies of both names, since they are compared and stored after the item has been replaced.
  const std::string before(document_.Control(index).varName.View());
  const std::string after(item.varName.View());
  // The comparison is exact, so a change from "Ok" to "OK" counts as a rename and the links are
  // respelled. A control that had no name has no links to follow.
  if (before == after || before.empty()) return SetItem(index, item) ? 0 : -1;
  // SetItem's checks are made again here, as the item and the links must go into one step, and
  // nothing may be changed before all of them pass.
  if (item.kind != document_.Control(index).kind ||
      item.own.index() != document_.Control(index).own.index() || !CanBeSaved(item) ||
      !ScriptCanHold(after)) {
    return -1;
  }
  if (const auto* cluster = std::get_if<ClusterFields>(&item.own);
      cluster != nullptr && cluster->items.size() != kind_table::ClusterTextCount(item)) {
    return -1;
  }
  EditStep edit(*this);
  edit.Replace(index, document_.Adopt(item));
  int followed = 0;
  for (std::size_t other = 0; other < document_.Size(); ++other) {
    // Read after the item was replaced, so when `other` is `index` this is the new entry and its
    // fresh fields are not overwritten.
    DocItem entry = document_.Entry(other);
    bool changed = false;
    ForEachLink(entry.item, [&](StoredText& link) {
      if (!link.empty() && EqualIgnoringCase(link.View(), before)) {
        link = document_.Keep(after);
        changed = true;
        ++followed;
      }
    });
    if (changed) edit.Replace(other, std::move(entry));
  }
  edit.Finish(selection_);
  return followed;
}

bool Editor::SetClusterItems(std::size_t index, const std::vector<std::string>& texts) {
  // kDialogIndex is the largest index there is, so this test refuses the dialog as well.
  if (index >= document_.Size() ||
      !std::holds_alternative<ClusterFields>(document_.Control(index).own) ||
      texts.size() > kMaxClusterItems) {
    return false;
  }
  for (const std::string& text : texts) {
    if (!ScriptCanHold(text)) return false;
  }
  std::vector<std::string_view> views(texts.begin(), texts.end());
  DocItem entry = document_.WithClusterItems(document_.Entry(index), views);
  // WithClusterItems leaves the count alone, and a count that differs from the list would make
  // SetItem refuse this item later.
  entry.item.As<ClusterFields>().itemCount = static_cast<std::uint16_t>(texts.size());
  return ReplaceEntry(index, std::move(entry));
}

bool Editor::Reorder(std::size_t from, std::size_t to) {
  const std::size_t n = document_.Size();
  if (from >= n || to >= n || from == to) return false;
  Selection after;
  // The selection follows its controls, not their places. Moving 1 to 3 turns 1 into 3, 2 into 1
  // and 3 into 2; moving 3 to 1 turns 3 into 1, 1 into 2 and 2 into 3.
  for (std::size_t i : selection_.controls) {
    std::size_t moved = i;
    if (i == from) {
      moved = to;
    } else if (from < to && i > from && i <= to) {
      moved = i - 1;
    } else if (to < from && i >= to && i < from) {
      moved = i + 1;
    }
    after.controls.push_back(moved);
  }
  EditStep edit(*this);
  edit.Move(from, to);
  return edit.Finish(after);
}

bool Editor::SetOrder(const std::vector<std::size_t>& order) {
  const std::size_t n = document_.Size();
  if (order.size() != n) return false;
  std::vector<bool> seen(n, false);
  // With the right length, no index out of range and no repeat, `order` is a permutation, which
  // Document::Reorder relies on as it moves entries out of their old places.
  for (std::size_t index : order) {
    if (index >= n || seen[index]) return false;
    seen[index] = true;
  }
  std::vector<std::size_t> placeOf(n);
  // The inverse of `order`: with {2, 0, 1} control 0 goes to place 1, so a selected 0 becomes 1.
  for (std::size_t k = 0; k < n; ++k) placeOf[order[k]] = k;
  Selection after;
  for (std::size_t i : selection_.controls) after.controls.push_back(placeOf[i]);

  EditStep edit(*this);
  edit.Reorder(order);
  return edit.Finish(after);
}

void Editor::AppendCopies(const std::vector<DocItem>& copies, int dx, int dy) {
  // One pair of name sets serves the whole group, so the copies are named against each other as
  // well as against the document.
  NameSet variables = NameSet::VariablesOf(document_);
  NameSet fields = NameSet::DataFieldsOf(document_);
  std::unordered_map<std::string, std::string> renamed;  // upper-cased old name to new one
  std::vector<DocItem> made;
  made.reserve(copies.size());
  for (const DocItem& copy : copies) {
    DocItem entry = copy;
    ScriptItem& item = entry.item;
    const std::string name = variables.Claim(item.varName.View());
    if (name != item.varName.View()) {
      // Upper-cased because links match names whatever their case. When two copies had the same
      // old name, the first one's new name stays in the map.
      renamed.emplace(UpperCased(item.varName.View()), name);
      item.varName = document_.Keep(name);
    }
    ForEachDataField(copy.item, [&](const FieldInfo& field, StoredText name) {
      if (!name.empty()) field.setText(item, document_.Keep(fields.Claim(name.View())));
    });
    const CellRect moved = BoundsOf(item).Shifted(dx, dy);
    // A copy whose shifted bounds would not fit is still added, at the bounds it had.
    if (FitsInFields(moved)) entry = WithBounds(entry, moved);
    made.push_back(std::move(entry));
  }
  // A copied label keeps naming the copy of its control, not the original.
  for (DocItem& entry : made) {
    // A second pass, as the map is complete only once each copy has its name. A link to a control
    // outside the group is not in the map and keeps naming the original.
    ForEachLink(entry.item, [&](StoredText& link) {
      const auto found = renamed.find(UpperCased(link.View()));
      if (found != renamed.end()) link = document_.Keep(found->second);
    });
  }
  EditStep edit(*this);
  Selection after;
  for (DocItem& entry : made) {
    // The size before the insertion is the index the copy gets, and it grows with each round.
    after.controls.push_back(document_.Size());
    edit.Insert(document_.Size(), std::move(entry));
  }
  edit.Finish(std::move(after));
}

// In creation order, so that a copied label still comes after what it names.
std::vector<DocItem> Editor::SelectedEntries() const {
  std::vector<std::size_t> order = selection_.controls;
  std::sort(order.begin(), order.end());
  std::vector<DocItem> entries;
  entries.reserve(order.size());
  for (std::size_t index : order) entries.push_back(document_.Entry(index));
  return entries;
}

bool Editor::DuplicateSelected() {
  if (selection_.IsDialog()) return false;
  const std::vector<DocItem> entries = SelectedEntries();
  const CellRect box = BoxOf(entries);
  // One cell right and down of the originals, as far as the interior allows; the clipboard is left
  // as it was.
  return PasteEntries(entries, box.left + 1, box.top + 1);
}

void Editor::CopySelected() {
  // Whole entries are kept, not indices, so a paste still works after the originals were changed
  // or deleted. With the dialog selected the clipboard keeps its contents.
  if (!selection_.IsDialog()) clipboard_ = SelectedEntries();
}

bool Editor::Paste(int column, int row) { return PasteEntries(clipboard_, column, row); }

bool Editor::PasteScript(const LoadedScript& script, int column, int row) {
  std::vector<DocItem> entries;
  // Adopt brings the texts into this document's store, as the script has its own. Only the
  // script's controls are taken, not its dialog.
  for (const ScriptItem& control : script.controlItems) entries.push_back(document_.Adopt(control));
  return PasteEntries(entries, column, row);
}

bool Editor::PasteEntries(const std::vector<DocItem>& entries, int column, int row) {
  if (entries.empty()) return false;
  // The copies land inside the dialog, as a new control does: as near the
  // corner asked for as the interior lets the whole group lie in it, at
  // the interior's corner when the group is larger.
  const CellRect box = BoxOf(entries);
  const CellRect interior = InteriorOf(document_.Dialog());
  // With an interior from 1 to 39 and a group 10 wide, column 35 becomes 29. For a group 50 wide
  // the upper limit would be -11; max raises it to 1, since clamp needs limits in order.
  column = std::clamp(column, interior.left, std::max(interior.left, interior.right - box.Width()));
  row = std::clamp(row, interior.top, std::max(interior.top, interior.bottom - box.Height()));
  // One shift for the whole group, so the copies keep their places relative to each other.
  AppendCopies(entries, column - box.left, row - box.top);
  return true;
}

bool Editor::Align(Edge edge) {
  if (selection_.controls.size() < 2) return false;
  // The primary control, the first picked, stays; the others line up on it.
  const int target = EdgeOf(BoundsOf(document_.Control(selection_.controls.front())), edge);
  const bool across = edge == Edge::kLeft || edge == Edge::kRight;
  EditStep edit(*this);
  edit.ReboundEach(selection_.controls, [&](CellRect b) {
    // The control is shifted whole and keeps its size: with a target of 5 a left edge at 8 moves
    // by -3. The primary control moves by 0 and so is not recorded.
    const int by = target - EdgeOf(b, edge);
    return across ? b.Shifted(by, 0) : b.Shifted(0, by);
  });
  return edit.Finish(selection_);
}

bool Editor::SameWidth() { return SameExtent(true); }

bool Editor::SameHeight() { return SameExtent(false); }

bool Editor::SameExtent(bool across) {
  if (selection_.controls.size() < 2) return false;
  const CellRect first = BoundsOf(document_.Control(selection_.controls.front()));
  EditStep edit(*this);
  // The top left corner stays and the right or bottom bound follows from the first control's
  // extent.
  edit.ReboundEach(selection_.controls, [&](CellRect b) {
    if (across) {
      b.right = b.left + first.Width();
    } else {
      b.bottom = b.top + first.Height();
    }
    return b;
  });
  return edit.Finish(selection_);
}

const std::vector<Problem>& Editor::Problems() const { return problems_.Of(document_); }

bool Editor::Undo() {
  while (history_.InGroup()) history_.EndGroup();
  if (!history_.CanUndo()) return false;
  const Step& step = history_.TakeUndo();
  // Last change first, because the indices of each hold only for the document as the changes
  // before it left it. Copies inserted at 3 and 4 must go as 4, then 3.
  for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
    Revert(document_, *change);
  }
  selection_ = step.before;
  return true;
}

bool Editor::Redo() {
  while (history_.InGroup()) history_.EndGroup();
  if (!history_.CanRedo()) return false;
  const Step& step = history_.TakeRedo();
  // In the order they were made, for the same reason.
  for (const Change& change : step.changes) Apply(document_, change);
  selection_ = step.after;
  return true;
}

}  // namespace dlg
