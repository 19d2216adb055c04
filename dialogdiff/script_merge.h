// The merge of two scripts made from one base: changes to different
// controls, to different fields of one control, and controls added on
// either side all go in; controls added keep their place in the creation
// order relative to the controls around them, ours before theirs where both
// add at one place. Where both sides change one field differently, or one
// side removes a control the other changes, the merge takes ours and lists
// the conflict; so it does for a link (linkName, scrollBarName) left naming
// no control. The merged script is always a whole one, never one with
// markers in it.
#pragma once

#include <string>
#include <vector>

#include "scriptreader/loaded_script.h"

namespace dlg {

// One conflict: the item, the field (as the words name it, or "creation
// order"), the three values as the words show them ("removed" for a side
// that removed the control, "absent" for one that never had it) and the
// line that tells it all.
struct MergeConflict {
  std::string subject;  // "script", "dialog", "control 3 (AgeLine, input line)"
  std::string field;
  std::string base;
  std::string ours;
  std::string theirs;
  std::string words;  // "conflict: control 3 (...): text base "A", ours "B", theirs "C""
};

// Fills `merged`, which must be freshly made, with the merge of `ours` and
// `theirs` over `base`; returns the conflicts, in the merged script's order
// (the script's, the dialog's, the controls', then the controls ours
// removed, named by their place in the base).
std::vector<MergeConflict> MergeScripts(const LoadedScript& base, const LoadedScript& ours,
                                        const LoadedScript& theirs, LoadedScript& merged);

}  // namespace dlg
