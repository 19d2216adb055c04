// The dialog being edited: the dialog item and its controls in creation
// order (which is also their tab order), each a whole ScriptItem whose texts
// live in the document's own store.
//
// The document is changed only through Change records (designer/change.h),
// so that every edit can be replayed backwards; the editor (designer/editor.h)
// is what programs use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/stored_text.h"
#include "scriptreader/loaded_script.h"
#include "scriptreader/script_item.h"

namespace dlg {

// Where a change or a problem applies: a control's index in creation order,
// or the dialog itself.
inline constexpr std::size_t kDialogIndex = static_cast<std::size_t>(-1);

// One item of the document. A cluster's item texts are referenced from the
// ScriptItem through a list of text references that the entry shares with
// its copies: the list never changes once made, so a copy kept for undo
// stays valid however the document changes.
struct DocItem {
  ScriptItem item;
  std::shared_ptr<const std::vector<TextRef>> clusterItems;
};

class Document {
 public:
  // A new dialog without controls, with the defaults of an empty script.
  Document();
  // A copy of everything `script` holds; the script may go away afterwards.
  explicit Document(const LoadedScript& script);
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;

  // Fills `out`, which must be freshly made, with the document as a loaded
  // script: for the generator's preview, the script writer and the drawing.
  void WriteTo(LoadedScript& out) const;
  // The same with the controls at `controls` alone, in that order (what a
  // copy puts on the clipboard).
  void WriteTo(LoadedScript& out, const std::vector<std::size_t>& controls) const;

  const ScriptItem& Dialog() const { return dialog_.item; }
  std::size_t Size() const { return controls_.size(); }
  const ScriptItem& Control(std::size_t index) const { return controls_[index].item; }
  // The dialog for kDialogIndex, else the control.
  const ScriptItem& Item(std::size_t index) const {
    return index == kDialogIndex ? dialog_.item : controls_[index].item;
  }
  const DocItem& Entry(std::size_t index) const {
    return index == kDialogIndex ? dialog_ : controls_[index];
  }

  // A text kept in the document's store, for an item that is to go into it.
  StoredText Keep(std::string_view text) { return texts_->Store(text); }
  // `item` with its texts copied into the document's store (a cluster's
  // item texts included), so that it may come from anywhere.
  DocItem Adopt(const ScriptItem& item);
  // A cluster entry with `texts` as its item texts (itemCount is left as
  // it is: the caller decides it).
  DocItem WithClusterItems(const DocItem& entry, const std::vector<std::string_view>& texts);

  // The primitive edits the changes are made of.
  void Replace(std::size_t index, const DocItem& entry);
  void Insert(std::size_t index, const DocItem& entry);
  void Erase(std::size_t index);
  // Takes out the controls at `places` (lowest first) in one pass.
  void EraseAll(const std::vector<std::size_t>& places);
  // Puts `entries` back in one pass, so that entries[j] ends at places[j]
  // (lowest first).
  void InsertAll(const std::vector<std::size_t>& places, const std::vector<DocItem>& entries);
  // Takes the control at `from` out and puts it back so that it ends at `to`.
  void MoveControl(std::size_t from, std::size_t to);
  // The k-th control becomes the one at order[k], a permutation of every
  // index; `back` undoes that.
  void Reorder(const std::vector<std::size_t>& order, bool back);

  // What a script holds besides its items and nothing reads, kept so that
  // the document saves them again (scriptreader/loaded_script.h).
  struct Framing {
    std::string leadingText;
    std::int32_t leadingNumber = 1;
    std::int32_t endMarker = kEndMarker;
    std::optional<std::string> trailingBytes;  // none: the marker ends with CR LF
  };
  const Framing& ScriptFraming() const { return framing_; }

  // Counts every change, so that what is worked out from the document (its
  // problems, a preview) is known to be out of date.
  unsigned long Version() const { return version_; }

  // The items replaced since `version` (control indices, kDialogIndex for
  // the dialog), in `items`: what a reader that was up to date then must
  // look at again. False when the document cannot say: controls were
  // inserted, taken out or reordered since, or more has happened than it
  // keeps track of.
  bool ChangesSince(unsigned long version, std::vector<std::size_t>& items) const;

 private:
  // WriteTo with every control (no list) or those listed.
  void WriteItems(LoadedScript& out, const std::vector<std::size_t>* controls) const;
  std::unique_ptr<TextStore> texts_ = std::make_unique<TextStore>();
  Framing framing_;
  DocItem dialog_;
  std::vector<DocItem> controls_;
  unsigned long version_ = 0;

  // One entry per change: the version it made and the item it replaced,
  // or kReshaped. The oldest half is dropped when it is full.
  static constexpr std::size_t kReshaped = kDialogIndex - 1;
  static constexpr std::size_t kJournalMax = 4096;
  void Changed(std::size_t index);
  std::vector<std::pair<unsigned long, std::size_t>> journal_;
};

}  // namespace dlg
