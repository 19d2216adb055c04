// What the problems of one control depend on in the others, kept by name,
// key and place so that a control's problems are found without a walk over
// the whole dialog: the variable names, the data-record fields, the names
// the controls refer to, the hot keys, the controls that fill the general
// variables, and the places (designer/overlaps.h).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "designer/document.h"
#include "designer/name_groups.h"
#include "designer/overlaps.h"
#include "designer/text_fit.h"
#include "generator/emitter_parts.h"
#include "scriptreader/kind_table.h"

namespace dlg {

// What the index holds of one control, worked out from its fields alone.
struct ControlKeys {
  ItemKind kind = kDialogKind;
  std::string shownVar;   // the varName as written, and the type name the
  std::string shownType;  // problems list shows for a control without one
  std::string var;        // upper-cased; empty for none
  CellBounds bounds;
  std::vector<std::string> dataFields;  // upper-cased, each once
  std::vector<std::string> references;  // upper-cased names its fields refer to
  std::string hotKeys;                  // each once, in the order met
  bool holdsControl = false;            // assigns itself to Control
  bool holdsControl1 = false;           // or to Control1
  bool passesBars = false;              // a memo naming a scroll bar
  bool declaresControl1 = false;        // a memo naming a second one
  bool givesData = false;               // adds a field to the data record
  bool isListBox = false;

  bool operator==(const ControlKeys&) const = default;
};

// `live`: also what only a list that follows edits needs (the names shown,
// the names referred to).
ControlKeys KeysOf(const ScriptItem& control, bool live = true);

// Calls `take(key, text)` for each hot key a control answers to in the
// dialog, with the text that marks it (a button's, a label's, a cluster's
// items'), in the order met.
template <class Take>
void ForEachHotKey(const ScriptItem& control, Take&& take) {
  auto add = [&](std::string_view text) {
    if (IsTextExpression(text)) return;
    if (const char key = HotKeyOf(text); key != 0) take(key, text);
  };
  if (!IsItemKind(control.kind)) return;
  if (KindOf(control.kind).cluster != ClusterForm::kNone) {
    for (StoredText item : control.As<ClusterFields>().items) add(item.View());
  } else if (control.kind == kButtonKind) {
    if (!IsOptionButtonClass(control.className.View())) {
      add(control.As<ButtonFields>().title.View());
    }
  } else if (control.kind == kLabelKind) {
    add(control.As<LabelFields>().text.View());
  }
}

// The fields of `kind` that add to the dialog's data record, in file
// order, found once for every kind.
std::span<const FieldInfo* const> DataFieldsOfKind(ItemKind kind);

// ForEachDataField through that list: what a walk over the whole dialog
// calls for every control.
template <class Visit>
void ForEachDataFieldOf(const ScriptItem& item, Visit&& visit) {
  if (!IsItemKind(item.kind) || !KindOf(item.kind).hasData || item.dataFieldName.empty()) return;
  for (const FieldInfo* field : DataFieldsOfKind(item.kind)) visit(*field, field->text(item));
}

class ProblemIndex {
 public:
  void Clear();
  // Room for `controls` controls, so a whole build does not grow by steps.
  void Reserve(std::size_t controls);
  // `live`: the index is to follow later edits, so it also keeps what each
  // control refers to; a whole list made once needs no such thing.
  void Add(std::size_t control, const ControlKeys& keys, bool live = true);
  void Remove(std::size_t control, const ControlKeys& keys);
  // A whole list made once: every control added in creation order, its
  // names kept as views into its own texts, then Seal() before the first
  // lookup. Such an index follows no edit.
  void ReserveWhole(std::size_t controls);
  void AddWhole(std::size_t control, const ScriptItem& item);
  void Seal();

  // The controls holding each, lowest first (empty when none); names in
  // any letter case.
  std::span<const std::size_t> WithVariable(std::string_view name) const;
  std::span<const std::size_t> WithDataField(std::string_view name) const;
  std::span<const std::size_t> ReferringTo(std::string_view name) const;
  const std::vector<std::size_t>& WithHotKey(char key) const;
  // The first control whose variable is `name`, control `control`'s own;
  // the same for one of its data fields.
  std::size_t FirstWithVariable(std::size_t control, std::string_view name) const;
  std::size_t FirstWithDataField(std::size_t control, std::string_view name) const;
  const std::vector<std::size_t>& ControlHolders() const { return controlHolders_; }
  const std::vector<std::size_t>& Control1Holders() const { return control1Holders_; }
  const std::vector<std::size_t>& MemosPassingBars() const { return memos_; }

  bool Control1Declared() const { return control1Memos_ > 0; }
  bool AnyData() const { return dataControls_ > 0; }
  bool AnyListBox() const { return listBoxes_ > 0; }

  const PlaceIndex& Places() const { return places_; }

 private:
  // Names hashed and compared as the compiler compares them, so a lookup
  // needs no upper-cased copy.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using Owners = std::unordered_map<std::string, std::vector<std::size_t>, NameHash, NameEqual>;
  static void Insert(std::vector<std::size_t>& list, std::size_t control);
  static void Erase(std::vector<std::size_t>& list, std::size_t control);
  static void Insert(Owners& owners, const std::string& key, std::size_t control);
  static void Erase(Owners& owners, const std::string& key, std::size_t control);
  static const std::vector<std::size_t>& Find(const Owners& owners, std::string_view key);
  // What the index holds of a control beside its names.
  void AddPlaceAndKeys(std::size_t control, const ControlKeys& keys);

  // While controls come in creation order and none has gone, the first
  // owner of each one's variable name is known as it comes.
  bool inOrder_ = true;
  std::vector<std::size_t> firstVar_;
  struct FirstOwner {
    std::size_t hash = 0;  // NameHash of the field's name
    std::size_t control = kDialogIndex;
  };
  std::vector<std::array<FirstOwner, 2>> firstData_;

  bool whole_ = false;
  NameGroups wholeVars_;
  NameGroups wholeData_;

  Owners vars_;
  Owners data_;
  Owners references_;
  std::array<std::vector<std::size_t>, 256> hotKeys_;
  std::vector<std::size_t> controlHolders_;
  std::vector<std::size_t> control1Holders_;
  std::vector<std::size_t> memos_;
  std::size_t control1Memos_ = 0;
  std::size_t dataControls_ = 0;
  std::size_t listBoxes_ = 0;
  PlaceIndex places_;
};

}  // namespace dlg
