/*
 * Turns two loaded scripts into a list of differences and the lines of words that tell them.
 * CompareScripts copies out the controls, has MatchControls pair them, and CompareControls then
 * walks the new order, slotting removed controls in between and comparing the fields of each pair.
 * The framing values and the dialog item are compared separately, since they need no matching. The
 * words are built from the field changes, so an empty word list also serves as the sign that a
 * control is unchanged.
 */
#include "dialogdiff/script_comparison.h"

#include <algorithm>
#include <utility>

#include "dialogdiff/control_matching.h"
#include "dialogdiff/field_values.h"
#include "dialogdiff/script_items.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// Walks the fields of a's kind for both items, so the two must be of one kind; control pairs and
// the two dialog items are what it is given.
std::vector<FieldChange> ChangedFields(const ScriptItem& a, const ScriptItem& b) {
  std::vector<FieldChange> changes;
  for (const ComparedField& field : ComparedFields(a.kind)) {
    // A field is passed over only when neither item holds it. When one side alone does, as after a
    // change of validator form, the values are still compared and a difference is reported.
    if (!FieldHeld(field, a) && !FieldHeld(field, b)) continue;
    if (SameValue(field, a, b)) continue;
    changes.push_back({std::string(field.Name()), ShownValue(field, a), ShownValue(field, b)});
  }
  return changes;
}

void AddFieldWords(const std::string& subject, const std::vector<FieldChange>& changes,
                   std::vector<std::string>& words) {
  for (const FieldChange& change : changes) {
    words.push_back(subject + ": " + change.field + " " + change.oldValue + " -> " +
                    change.newValue);
  }
}

// These values belong to the script and not to an item, so the kind table has no descriptor for
// them and they are compared one by one.
std::vector<FieldChange> FramingChanges(const LoadedScript& a, const LoadedScript& b) {
  std::vector<FieldChange> changes;
  if (a.leadingText.View() != b.leadingText.View()) {
    changes.push_back({"leading text", ShownText(a.leadingText), ShownText(b.leadingText)});
  }
  if (a.leadingNumber != b.leadingNumber) {
    changes.push_back(
        {"leading number", std::to_string(a.leadingNumber), std::to_string(b.leadingNumber)});
  }
  if (a.endMarker != b.endMarker) {
    changes.push_back({"end marker", std::to_string(a.endMarker), std::to_string(b.endMarker)});
  }
  return changes;
}

ScriptComparison CompareControls(const std::vector<ScriptItem>& a, const std::vector<ScriptItem>& b,
                                 const ControlPairing& pairing) {
  ScriptComparison result;
  // Removed controls stand after the new place of the nearest matched
  // control before them in the old order.
  std::vector<std::vector<std::size_t>> removedAfter(b.size() + 1);
  std::size_t follows = 0;  // 0: first; else the new index + 1
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t j = pairing.newOfOld[i];
    if (j == kNoControl) {
      // A moved control does not advance the slot: it now stands elsewhere, and would carry the
      // removed controls after it away from the neighbours that kept their place.
      removedAfter[follows].push_back(i);
    } else if (!pairing.movedOld[i]) {
      follows = j + 1;
    }
  }
  const auto addRemoved = [&](std::size_t slot) {
    for (std::size_t i : removedAfter[slot]) {
      ControlChange change;
      change.fate = ControlFate::kRemoved;
      change.oldIndex = i;
      change.kind = a[i].kind;
      // The number counts in the old creation order, and the leading "old" keeps it from being
      // read as a number in the new one.
      change.words.push_back("old " + ControlName(i, a[i]) + ": removed, was at " +
                             ShownBounds(a[i]));
      result.controls.push_back(std::move(change));
    }
  };
  addRemoved(0);
  for (std::size_t j = 0; j < b.size(); ++j) {
    ControlChange change;
    change.newIndex = j;
    change.kind = b[j].kind;
    const std::string name = ControlName(j, b[j]);
    const std::size_t i = pairing.oldOfNew[j];
    if (i == kNoControl) {
      change.fate = ControlFate::kAdded;
      change.words.push_back(name + ": added at " + ShownBounds(b[j]));
    } else {
      change.oldIndex = i;
      change.moved = pairing.movedOld[i];
      change.fields = ChangedFields(a[i], b[j]);
      // A move alone yields a line, so a control with equal fields still ends up as kChanged
      // below.
      if (change.moved) {
        change.words.push_back(name + ": moved in the creation order from " +
                               std::to_string(i + 1) + " to " + std::to_string(j + 1));
      }
      AddFieldWords(name, change.fields, change.words);
      change.fate = change.words.empty() ? ControlFate::kSame : ControlFate::kChanged;
    }
    result.controls.push_back(std::move(change));
    addRemoved(j + 1);
  }
  // Filled once the list is complete, as removed controls shift the later positions. Every old and
  // new index occurs in exactly one entry, so no initial zero is left over as a false position.
  result.oldEntries.resize(a.size());
  result.newEntries.resize(b.size());
  for (std::size_t k = 0; k < result.controls.size(); ++k) {
    const ControlChange& control = result.controls[k];
    if (control.oldIndex != kNoControl) result.oldEntries[control.oldIndex] = k;
    if (control.newIndex != kNoControl) result.newEntries[control.newIndex] = k;
  }
  return result;
}

}  // namespace

std::string ControlName(std::size_t index, const ScriptItem& item) {
  std::string name = "control " + std::to_string(index + 1) + " (";
  if (!item.varName.empty()) name += std::string(item.varName.View()) + ", ";
  // KindOf is asked only for a kind of the table; another item is still named, as "item".
  name += IsItemKind(item.kind) ? std::string(KindOf(item.kind).description) : "item";
  return name + ")";
}

// A control that only moved counts as a difference. Two scripts without controls are the same if
// their script and dialog fields are.
bool ScriptComparison::Same() const {
  if (!scriptFields.empty() || !dialogFields.empty()) return false;
  return std::all_of(controls.begin(), controls.end(),
                     [](const ControlChange& c) { return c.fate == ControlFate::kSame; });
}

std::vector<std::string> ScriptComparison::Words() const {
  std::vector<std::string> all = scriptWords;
  all.insert(all.end(), dialogWords.begin(), dialogWords.end());
  for (const ControlChange& control : controls) {
    all.insert(all.end(), control.words.begin(), control.words.end());
  }
  return all;
}

// The pointer leads into `controls`, so it holds only while this comparison lives and that list is
// left unchanged. kNoControl lies beyond the size and gives null.
const ControlChange* ScriptComparison::OfOld(std::size_t oldIndex) const {
  return oldIndex < oldEntries.size() ? &controls[oldEntries[oldIndex]] : nullptr;
}

const ControlChange* ScriptComparison::OfNew(std::size_t newIndex) const {
  return newIndex < newEntries.size() ? &controls[newEntries[newIndex]] : nullptr;
}

ScriptComparison CompareScripts(const LoadedScript& before, const LoadedScript& after) {
  // The copied items refer to texts in the scripts' stores, but the result holds strings of its
  // own, so the scripts need to live only until this returns.
  const std::vector<ScriptItem> a = ControlsOf(before);
  const std::vector<ScriptItem> b = ControlsOf(after);
  ScriptComparison result = CompareControls(a, b, MatchControls(a, b));
  result.scriptFields = FramingChanges(before, after);
  AddFieldWords("script", result.scriptFields, result.scriptWords);
  result.dialogFields = ChangedFields(before.dialogItem, after.dialogItem);
  AddFieldWords("dialog", result.dialogFields, result.dialogWords);
  return result;
}

}  // namespace dlg
