/*
 * Keeps, for the problems list, which controls share a variable, a data field, a hot key, a
 * reference or a place. KeysOf draws from a control what the index needs, and Add and Remove enter
 * or withdraw those keys in lists of control numbers, lowest first, so that the front of a list is
 * the first owner. A set that will not be edited goes another way: ReserveWhole, AddWhole for each
 * control, then Seal before the searches. The member whole_ tells the name searches which of the
 * two stores to read.
 */
#include "designer/problem_index.h"

#include <algorithm>

#include "common/text_case.h"
#include "designer/text_fit.h"
#include "generator/emitter_parts.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// Compares exact spelling, so KeysOf passes names already in capitals; a name one control gives
// twice is then listed once.
void AddOnce(std::vector<std::string>& list, std::string name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

}  // namespace

namespace {

// Calls `take` with each name `control` adds to the data record (empty
// ones left out); says whether it adds a field at all.
template <class Take>
bool ForEachDataName(const ScriptItem& control, Take take) {
  // An empty name is not taken but still counts as a field, so the answer can be true with no name
  // given.
  bool gives = false;
  ForEachDataFieldOf(control, [&](const FieldInfo&, StoredText name) {
    if (!name.empty()) take(name.View());
    gives = true;
  });
  // An option button without a data field of its own still adds one, named by its third option id;
  // it counts even when that id is empty.
  if (!gives && IsOptionButtonClass(control.className.View())) {
    gives = true;
    if (!control.optionIds[2].empty()) take(control.optionIds[2].View());
  }
  return gives;
}

// What the index keeps of `control` beside its names.
ControlKeys PlaceAndKeysOf(const ScriptItem& control) {
  ControlKeys keys;
  keys.kind = control.kind;
  keys.bounds = CellBoundsOf(control);
  ForEachHotKey(control, [&](char key, std::string_view) {
    // Each key is kept once: Insert does not look for a control already in the list, so a repeated
    // key would list the control twice.
    if (keys.hotKeys.find(key) == std::string::npos) keys.hotKeys += key;
  });
  // KindOf is asked only once IsItemKind has accepted the kind.
  const bool assigned = IsItemKind(control.kind) && KindOf(control.kind).hasVariable;
  keys.holdsControl = assigned && EqualIgnoringCase(control.varName.View(), "CONTROL");
  keys.holdsControl1 = assigned && EqualIgnoringCase(control.varName.View(), "CONTROL1");
  if (control.kind == kMemoKind) {
    const auto& memo = control.As<MemoFields>();
    // Either bar name sets passesBars, but only the second sets declaresControl1.
    keys.passesBars = !memo.scrollBarName.empty() || !memo.scrollBar1Name.empty();
    keys.declaresControl1 = !memo.scrollBar1Name.empty();
  }
  keys.isListBox = control.kind == kListBoxKind;
  return keys;
}

}  // namespace

// The lists for all 256 values of the kind's byte are built on the first call and do not change
// afterwards, so the spans returned stay valid.
std::span<const FieldInfo* const> DataFieldsOfKind(ItemKind kind) {
  static const auto kFields = [] {
    std::array<std::vector<const FieldInfo*>, 256> fields;
    for (int k = 0; k < 256; ++k) {
      const auto kind = static_cast<ItemKind>(k);
      ForEachField(kind, [&](const FieldInfo& field) {
        if (field.role == FieldRole::kDataField)
          fields[static_cast<std::size_t>(k)].push_back(&field);
      });
    }
    return fields;
  }();
  return kFields[static_cast<std::uint8_t>(kind)];
}

ControlKeys KeysOf(const ScriptItem& control, bool live) {
  ControlKeys keys = PlaceAndKeysOf(control);
  if (live) {
    keys.shownVar = std::string(control.varName.View());
    keys.shownType = std::string(control.typeName.View());
  }
  // Capitals make names that differ only in letter case one key; shownVar keeps the spelling of
  // the script.
  if (!control.varName.empty()) keys.var = UpperCased(control.varName.View());
  keys.givesData = ForEachDataName(
      control, [&](std::string_view name) { AddOnce(keys.dataFields, UpperCased(name)); });
  if (live) {
    ForEachField(control.kind, [&](const FieldInfo& field) {
      // The variable and the data fields have keys of their own, so they are left out of the
      // references.
      if (!field.isName || field.role == FieldRole::kDataField || field.name == "varName") return;
      const std::string_view name = field.text(control).View();
      if (!name.empty()) AddOnce(keys.references, UpperCased(name));
    });
  }
  return keys;
}

void ProblemIndex::Insert(std::vector<std::size_t>& list, std::size_t control) {
  // A control above the last one goes on the end without a search, so adding in ascending order
  // moves nothing.
  if (list.empty() || list.back() < control) {
    list.push_back(control);
  } else {
    list.insert(std::lower_bound(list.begin(), list.end(), control), control);
  }
}

void ProblemIndex::Erase(std::vector<std::size_t>& list, std::size_t control) {
  const auto it = std::lower_bound(list.begin(), list.end(), control);
  // lower_bound gives the place where the control would be; without the equality test an absent
  // control would cost a higher one its entry.
  if (it != list.end() && *it == control) list.erase(it);
}

void ProblemIndex::Insert(Owners& owners, const std::string& key, std::size_t control) {
  Insert(owners[key], control);
}

void ProblemIndex::Erase(Owners& owners, const std::string& key, std::size_t control) {
  const auto found = owners.find(std::string_view(key));
  if (found == owners.end()) return;
  Erase(found->second, control);
  // An emptied list goes with its key, so names no longer used do not pile up during editing.
  if (found->second.empty()) owners.erase(found);
}

// Has to agree with NameEqual: names equal in any letter case must hash alike, or a lookup would
// miss them.
std::size_t ProblemIndex::NameHash::operator()(std::string_view name) const {
  return NameHashOf(name);
}

bool ProblemIndex::NameEqual::operator()(std::string_view a, std::string_view b) const {
  return EqualIgnoringCase(a, b);
}

const std::vector<std::size_t>& ProblemIndex::Find(const Owners& owners, std::string_view key) {
  // One shared empty list lets a missing name be answered by reference, without adding it to the
  // map as owners[key] would.
  static const std::vector<std::size_t> kNone;
  const auto found = owners.find(key);
  return found == owners.end() ? kNone : found->second;
}

void ProblemIndex::Clear() { *this = ProblemIndex(); }

void ProblemIndex::Reserve(std::size_t controls) {
  vars_.reserve(controls);
  data_.reserve(controls);
  places_.Reserve(controls);
}

void ProblemIndex::Add(std::size_t control, const ControlKeys& keys, bool live) {
  std::size_t first = kDialogIndex;
  if (!keys.var.empty()) {
    std::vector<std::size_t>& owners = vars_[keys.var];
    Insert(owners, control);
    first = owners.front();
  }
  // firstVar_ and firstData_ are indexed by control number, so they are filled only while controls
  // arrive as 0, 1, 2 and so on. Each newcomer is then the highest, and no front changes later:
  // the variables A, B, a give 0, 1, 0. After one control out of turn, later calls of Add do not
  // resume this.
  inOrder_ = inOrder_ && control == firstVar_.size();
  if (inOrder_) firstVar_.push_back(first);
  std::array<FirstOwner, 2> firstData{};
  for (std::size_t k = 0; k < keys.dataFields.size(); ++k) {
    std::vector<std::size_t>& owners = data_[keys.dataFields[k]];
    Insert(owners, control);
    // Only the first two data names are remembered; FirstWithDataField finds a third through
    // data_.
    if (k < firstData.size()) firstData[k] = {NameHash()(keys.dataFields[k]), owners.front()};
  }
  if (inOrder_) firstData_.push_back(firstData);
  if (live) {
    for (const std::string& name : keys.references) Insert(references_, name, control);
  }
  AddPlaceAndKeys(control, keys);
}

void ProblemIndex::AddPlaceAndKeys(std::size_t control, const ControlKeys& keys) {
  for (const char key : keys.hotKeys) Insert(hotKeys_[static_cast<unsigned char>(key)], control);
  if (keys.holdsControl) Insert(controlHolders_, control);
  if (keys.holdsControl1) Insert(control1Holders_, control);
  if (keys.passesBars) Insert(memos_, control);
  control1Memos_ += keys.declaresControl1;
  dataControls_ += keys.givesData;
  listBoxes_ += keys.isListBox;
  if (whole_) {
    places_.AddWhole(control, keys.bounds);
  } else {
    places_.Add(control, keys.bounds);
  }
}

void ProblemIndex::ReserveWhole(std::size_t controls) {
  wholeVars_.Reserve(controls);
  wholeData_.Reserve(controls);
  places_.ReserveWhole(controls);
}

void ProblemIndex::AddWhole(std::size_t control, const ScriptItem& item) {
  // Set before AddPlaceAndKeys, which reads whole_ to choose how the place is added.
  whole_ = true;
  inOrder_ = false;
  ControlKeys keys = PlaceAndKeysOf(item);
  if (!item.varName.empty()) wholeVars_.Add(item.varName.View(), control);
  // Names go straight from the item to the whole-set stores, without the copies in capitals that
  // KeysOf makes.
  keys.givesData =
      ForEachDataName(item, [&](std::string_view name) { wholeData_.AddOnce(name, control); });
  AddPlaceAndKeys(control, keys);
}

void ProblemIndex::Seal() {
  wholeVars_.Seal();
  wholeData_.Seal();
  places_.Seal();
}

// The keys must be those the control was added with: they alone tell which lists to search and
// which counts to lower. The other controls keep their numbers.
void ProblemIndex::Remove(std::size_t control, const ControlKeys& keys) {
  // The control removed may have been the first owner of a name, so the remembered firsts are
  // dropped and searches take the front of the lists instead.
  inOrder_ = false;
  firstVar_.clear();
  firstData_.clear();
  if (!keys.var.empty()) Erase(vars_, keys.var, control);
  for (const std::string& name : keys.dataFields) Erase(data_, name, control);
  for (const std::string& name : keys.references) Erase(references_, name, control);
  for (const char key : keys.hotKeys) Erase(hotKeys_[static_cast<unsigned char>(key)], control);
  if (keys.holdsControl) Erase(controlHolders_, control);
  if (keys.holdsControl1) Erase(control1Holders_, control);
  if (keys.passesBars) Erase(memos_, control);
  control1Memos_ -= keys.declaresControl1;
  dataControls_ -= keys.givesData;
  listBoxes_ -= keys.isListBox;
  places_.Remove(control, keys.bounds);
}

std::span<const std::size_t> ProblemIndex::WithVariable(std::string_view name) const {
  return whole_ ? wholeVars_.Find(name) : Find(vars_, name);
}
std::span<const std::size_t> ProblemIndex::WithDataField(std::string_view name) const {
  return whole_ ? wholeData_.Find(name) : Find(data_, name);
}
std::span<const std::size_t> ProblemIndex::ReferringTo(std::string_view name) const {
  // AddWhole records no references, so a whole set answers with an empty span for every name.
  return whole_ ? std::span<const std::size_t>() : Find(references_, name);
}
std::size_t ProblemIndex::FirstWithVariable(std::size_t control, std::string_view name) const {
  if (whole_) return wholeVars_.FirstOf(control, name);
  // The name is not read on this path, so it must be the variable of the control itself. A control
  // added without one gives kDialogIndex.
  if (inOrder_ && control < firstVar_.size()) return firstVar_[control];
  const std::span<const std::size_t> owners = WithVariable(name);
  return owners.empty() ? kDialogIndex : owners.front();
}

std::size_t ProblemIndex::FirstWithDataField(std::size_t control, std::string_view name) const {
  if (whole_) return wholeData_.FirstOf(control, name);
  if (inOrder_ && control < firstData_.size()) {
    const std::size_t hash = NameHash()(name);
    for (const FirstOwner& owner : firstData_[control]) {
      // A slot holding kDialogIndex is passed over, and a name that matches neither slot falls
      // through to the list below.
      if (owner.control != kDialogIndex && owner.hash == hash) return owner.control;
    }
  }
  const std::span<const std::size_t> owners = WithDataField(name);
  return owners.empty() ? kDialogIndex : owners.front();
}

const std::vector<std::size_t>& ProblemIndex::WithHotKey(char key) const {
  // The same cast as in AddPlaceAndKeys, so that a char with a negative value reaches the list it
  // was entered in.
  return hotKeys_[static_cast<unsigned char>(key)];
}

}  // namespace dlg
