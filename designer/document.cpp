/*
 * Holds the dialog item and its controls with their texts in one TextStore, and carries them from
 * and to a LoadedScript. Items come in through Adopt, which copies their texts into the store, and
 * go out through WriteItems, which stores them once more in the target's store. The edits, from
 * Replace to MoveControl, each end in Changed, which raises the version and notes what was
 * touched. ChangesSince reads those notes back for a reader that wants to refresh only the items
 * replaced.
 */
#include "designer/document.h"

#include <algorithm>
#include <string>
#include <utility>

#include "designer/item_fields.h"
#include "scriptreader/unsupported_list.h"

namespace dlg {
namespace {

// A quoted field added to kCommonFields changes this sum and stops the build at the assertion
// below, until Restored copies that text as well.
constexpr std::size_t CommonTexts() {
  std::size_t texts = 0;
  for (const FieldInfo& field : kCommonFields) texts += field.token == FieldToken::kQuoted;
  return texts;
}
// Restored names them: the type and class names, six option names, the
// help context's, the data field's and the variable's.
static_assert(CommonTexts() == 11);

// `item` with every text stored again in `texts`; a cluster's item texts
// are stored too and their references left in `refs`, which the returned
// item's list points at.
ScriptItem Restored(const ScriptItem& item, TextStore& texts, std::vector<TextRef>& refs) {
  // The numbers are copied whole; only the texts are stored again. The
  // preview makes this for every control on each change it shows, so the
  // texts every item has are named here: through the field table each
  // would be two calls through pointers, most of what the copy costs.
  ScriptItem copy = item;
  const auto again = [&](StoredText& text) { text = texts.Store(text.View()); };
  again(copy.typeName);
  again(copy.className);
  for (StoredText& id : copy.optionIds) again(id);
  again(copy.helpCtxName);
  again(copy.dataFieldName);
  again(copy.varName);
  // KindOf is asked only for a kind the table knows; an item of another kind has just its common
  // texts stored again.
  if (IsItemKind(item.kind)) {
    for (const FieldInfo& field : KindOf(item.kind).ownFields) {
      if (field.token == FieldToken::kQuoted)
        field.setText(copy, texts.Store(field.text(item).View()));
    }
  }
  if (auto* cluster = std::get_if<ClusterFields>(&copy.own)) {
    // One buffer serves all controls of a WriteItems call, so the list of a returned item must be
    // used before the next cluster is restored.
    refs.clear();
    for (StoredText text : item.As<ClusterFields>().items) {
      refs.push_back(texts.RefOf(texts.Store(text.View())));
    }
    cluster->items = TextList(texts, refs.data(), refs.size());
  }
  return copy;
}

}  // namespace

Document::Document() {
  ScriptItem& dialog = dialog_.item;
  dialog = MakeItem(kDialogKind);
  dialog.typeName = Keep(KindOf(kDialogKind).typeName);
  dialog.className = Keep(KindOf(kDialogKind).className);
  // 40 columns by 12 rows: inside the frame that leaves columns 1 to 38 and rows 1 to 10 for
  // controls.
  dialog.left = 20;
  dialog.top = 5;
  dialog.right = 60;
  dialog.bottom = 17;
  dialog.dataFieldName = Keep("DialogData");
  dialog.varName = Keep("Dialog");
  auto& own = dialog.As<DialogFields>();
  own.palette = 2;      // no palette statement
  own.windowFlags = 5;  // the flags the dialog has by itself
  own.functionName = Keep("MakeDialog");
  own.title = Keep("Dialog");
}

Document::Document(const LoadedScript& script)
    : framing_{std::string(script.leadingText.View()), script.leadingNumber, script.endMarker,
               script.trailingBytes} {
  // Adopting does not pass through Changed, so a loaded document starts at version 0 with an empty
  // journal.
  dialog_ = Adopt(script.dialogItem);
  controls_.reserve(script.controlItems.size());
  for (const ScriptItem& control : script.controlItems) controls_.push_back(Adopt(control));
}

void Document::WriteTo(LoadedScript& out) const { WriteItems(out, nullptr); }

void Document::WriteTo(LoadedScript& out, const std::vector<std::size_t>& controls) const {
  WriteItems(out, &controls);
}

void Document::WriteItems(LoadedScript& out, const std::vector<std::size_t>* controls) const {
  out.leadingText = out.texts.Store(framing_.leadingText);
  out.leadingNumber = framing_.leadingNumber;
  out.endMarker = framing_.endMarker;
  out.trailingBytes = framing_.trailingBytes;
  std::vector<TextRef> refs;
  out.dialogItem = Restored(dialog_.item, out.texts, refs);
  UnsupportedList unsupported(out.unsupportedList);
  auto append = [&](const DocItem& control) {
    out.controlItems.Append(Restored(control.item, out.texts, refs));
    unsupported.Note(control.item.kind, control.item.typeName);
  };
  if (controls == nullptr) {
    for (const DocItem& control : controls_) append(control);
  } else {
    // at() throws for an index past the last control, kDialogIndex included.
    for (const std::size_t index : *controls) append(controls_.at(index));
  }
}

DocItem Document::Adopt(const ScriptItem& item) {
  DocItem entry{CopiedItem(item, [&](std::string_view text) { return Keep(text); }), nullptr};
  if (const auto* cluster = std::get_if<ClusterFields>(&item.own)) {
    std::vector<std::string_view> texts;
    texts.reserve(cluster->items.size());
    for (StoredText text : cluster->items) texts.push_back(text.View());
    entry = WithClusterItems(entry, texts);
  }
  return entry;
}

DocItem Document::WithClusterItems(const DocItem& entry,
                                   const std::vector<std::string_view>& texts) {
  // The list is filled before TextList takes its address, and lives on the heap behind the shared
  // pointer, so the address holds when entries are copied or moved.
  auto refs = std::make_shared<std::vector<TextRef>>();
  refs->reserve(texts.size());
  for (std::string_view text : texts) refs->push_back(texts_->RefOf(Keep(text)));
  DocItem changed{entry.item, refs};
  changed.item.As<ClusterFields>().items = TextList(*texts_, refs->data(), refs->size());
  return changed;
}

void Document::Replace(std::size_t index, const DocItem& entry) {
  (index == kDialogIndex ? dialog_ : controls_[index]) = entry;
  Changed(index);
}

void Document::Insert(std::size_t index, const DocItem& entry) {
  controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(index), entry);
  // The controls behind `index` have new indices now, so the journal cannot name single items for
  // this change.
  Changed(kReshaped);
}

void Document::Erase(std::size_t index) {
  controls_.erase(controls_.begin() + static_cast<std::ptrdiff_t>(index));
  Changed(kReshaped);
}

// With A B C D and places {1, 2}, A stays, B and C are passed over, D moves to 1 and the list is
// cut to two. Places out of order would be missed, as `next` only goes forward.
void Document::EraseAll(const std::vector<std::size_t>& places) {
  std::size_t kept = 0;
  std::size_t next = 0;  // the next place to leave out
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (next < places.size() && places[next] == i) {
      ++next;
    } else {
      controls_[kept++] = std::move(controls_[i]);
    }
  }
  controls_.resize(kept);
  Changed(kReshaped);
}

// The reverse of EraseAll: `places` are indices in the finished list. With A D, places {1, 2} and
// entries B C, A is taken first, then B and C, and the rest, D, follows.
void Document::InsertAll(const std::vector<std::size_t>& places,
                         const std::vector<DocItem>& entries) {
  std::vector<DocItem> merged;
  merged.reserve(controls_.size() + entries.size());
  std::size_t old = 0;
  for (std::size_t j = 0; j < places.size(); ++j) {
    while (merged.size() < places[j]) merged.push_back(std::move(controls_[old++]));
    merged.push_back(entries[j]);
  }
  while (old < controls_.size()) merged.push_back(std::move(controls_[old++]));
  controls_ = std::move(merged);
  Changed(kReshaped);
}

// With A B C and order {2, 0, 1} the result is C A B; `back` with the same order turns that into A
// B C again. An index missing from `order` would leave an empty entry or lose a control.
void Document::Reorder(const std::vector<std::size_t>& order, bool back) {
  std::vector<DocItem> reordered(controls_.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (back) {
      reordered[order[k]] = std::move(controls_[k]);
    } else {
      reordered[k] = std::move(controls_[order[k]]);
    }
  }
  controls_ = std::move(reordered);
  Changed(kReshaped);
}

// In A B C D, moving 1 to 3 rotates B behind D and gives A C D B; moving 3 to 1 gives A D B C.
void Document::MoveControl(std::size_t from, std::size_t to) {
  const auto at = [&](std::size_t i) { return controls_.begin() + static_cast<std::ptrdiff_t>(i); };
  if (from < to) {
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else if (to < from) {
    std::rotate(at(to), at(from), at(from + 1));
  }
  Changed(kReshaped);
}

void Document::Changed(std::size_t index) {
  ++version_;
  if (journal_.size() >= kJournalMax) {
    journal_.erase(journal_.begin(), journal_.begin() + kJournalMax / 2);
  }
  journal_.emplace_back(version_, index);
}

bool Document::ChangesSince(unsigned long version, std::vector<std::size_t>& items) const {
  items.clear();
  if (version == version_) return true;
  // The journal must still hold the change right after `version`. If its oldest entry is 5, a
  // reader at 4 can be answered, but one at 3 has missed change 4.
  if (version > version_ || journal_.empty() || journal_.front().first > version + 1) return false;
  // Newest first, so an item replaced twice is listed twice. When a reshaping turns up on the way,
  // `items` may already be partly filled and is not to be used.
  for (auto it = journal_.rbegin(); it != journal_.rend() && it->first > version; ++it) {
    if (it->second == kReshaped) return false;
    items.push_back(it->second);
  }
  return true;
}

}  // namespace dlg
