// What changed between two loaded scripts, as a reviewer reads it: the
// script's and the dialog's own fields, then every control, matched across
// the two creation orders, with the fields that changed and the lines of
// words that tell it (docs/dlgdiff.md gives their forms).
//
// Controls carry no identity in a script. They are matched by an alignment
// of the two creation orders that prefers the same kind and variable name,
// then the same texts, then nearby bounds; a control of the old script with
// no counterpart in the new one is removed, one of the new script with none
// in the old is added. Controls that keep their identity but not their place
// among the others are matched too, and marked as moved.
//
// The comparison is of loaded records, never of bytes: two scripts that
// differ only in their layout (line breaks, number forms) are the same.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scriptreader/loaded_script.h"
#include "scriptreader/script_item.h"

namespace dlg {

// No control on that side: the old index of an added control, the new one
// of a removed control.
inline constexpr std::size_t kNoControl = static_cast<std::size_t>(-1);

// One field that differs, named as the kind table names it ("title",
// "optionIds[2]", "items"), except that the four bounds are one field,
// "bounds". The values are as the words show them: bounds "14,3 10x1"
// (left,top widthxheight), a text in double quotes with \" \\ and \xNN for
// bytes outside printable ASCII, a number in decimal as the script writes
// it, a cluster's item texts as ["One", "Two"].
struct FieldChange {
  std::string field;
  std::string oldValue;
  std::string newValue;
};

enum class ControlFate {
  kSame,     // matched, every field alike, in its place
  kChanged,  // matched: fields changed, or moved in the creation order, or both
  kAdded,    // only in the new script
  kRemoved,  // only in the old script
};

struct ControlChange {
  ControlFate fate = ControlFate::kSame;
  std::size_t oldIndex = kNoControl;  // 0-based creation order in the old script
  std::size_t newIndex = kNoControl;  // and in the new one
  ItemKind kind = kButtonKind;
  // Matched, but no longer in its place relative to the other matched
  // controls: it was taken out of the creation order and put back elsewhere.
  bool moved = false;
  // In the kind table's field order, bounds where left stands.
  std::vector<FieldChange> fields;
  // The lines of words for this control, each whole ("control 3 (AgeLine,
  // input line): bounds 14,3 10x1 -> 16,3 10x1"); none for kSame.
  std::vector<std::string> words;
};

struct ScriptComparison {
  // What the script holds besides its items: "leading text", "leading
  // number", "end marker".
  std::vector<FieldChange> scriptFields;
  std::vector<FieldChange> dialogFields;
  // Their lines: "script: ..." and "dialog: ..." ones.
  std::vector<std::string> scriptWords;
  std::vector<std::string> dialogWords;
  // Every control of both scripts once: the new script's controls in its
  // creation order, each removed control after the one it followed in the
  // old order (or first).
  std::vector<ControlChange> controls;

  bool Same() const;
  // Every line in the order dlgdiff prints them: the script's, the
  // dialog's, then the controls'.
  std::vector<std::string> Words() const;
  // The entry of a control of the old (new) script, or null.
  const ControlChange* OfOld(std::size_t oldIndex) const;
  const ControlChange* OfNew(std::size_t newIndex) const;

  // Where each control of the old (new) script stands in `controls`.
  std::vector<std::size_t> oldEntries;
  std::vector<std::size_t> newEntries;
};

ScriptComparison CompareScripts(const LoadedScript& before, const LoadedScript& after);

// How the words name a control: "control 3 (AgeLine, input line)", its
// number 1-based, "control 3 (button)" without a variable name.
std::string ControlName(std::size_t index, const ScriptItem& item);

}  // namespace dlg
