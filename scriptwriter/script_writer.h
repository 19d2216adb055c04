// Saving a loaded script: the dialog and its controls written as a script
// that the loader reads back to the same records, in the layout of the
// designer's own files (see docs/script-format.md). The text is always
// made from the records, never copied from a file that was read.
#pragma once

#include <string>
#include <string_view>

#include "common/signal_handlers.h"
#include "scriptreader/kind_table.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// Whether a script can hold `text` in a string: not when it has a Ctrl-Z,
// which ends a script file wherever it stands. Where texts are entered,
// such a text is to be refused; the writer leaves the Ctrl-Z out.
bool ScriptCanHold(std::string_view text);

// The first field of `item` in `scope` that holds a text no script can
// hold; null when there is none.
const FieldInfo* UnholdableField(const ScriptItem& item, FieldScope scope = FieldScope::kHeld);

// The name of the first field of `script` holding a text that no script
// can hold ("control 3 title", "dialog typeName"); empty when there is none.
std::string FirstUnholdableText(const LoadedScript& script);

// The whole script file: "SCRIPT1", the leading text and number, the
// dialog, each control, the end marker and what the script kept behind it
// (CR LF when it kept nothing).
std::string FormatScript(const LoadedScript& script);

enum class SaveOutcome {
  kSaved,
  kUnholdableText,  // a text with a Ctrl-Z: nothing was written
  kNotCreated,      // the output could not be started (dosCode says why)
  kNotWritten,      // a write failed: the old file is as it was
  kNotCommitted,    // the close or the rename failed: likewise
};
struct SaveResult {
  SaveOutcome outcome = SaveOutcome::kSaved;
  int dosCode = 0;  // for kNotCreated
};

// Writes FormatScript(script) to the file `dosName` through the common
// output file: complete, or not at all and the old file as it was. The
// designer goes on after a save and must still take a hang-up or a
// termination afterwards, so the terminating signals wait only from just
// before the rename until the outcome is known; one that came meanwhile is
// taken on return.
SaveResult SaveScript(const LoadedScript& script, std::string_view dosName);

// The same, with the wait in `hold`, which the caller ends once it has
// recorded the outcome (the document saved, say).
SaveResult SaveScript(const LoadedScript& script, std::string_view dosName, TerminationHold& hold);

}  // namespace dlg
