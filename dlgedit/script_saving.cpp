/*
 * Turns the outcome of SaveScript into the sentence the user reads, an empty text standing for
 * success.
 */
#include "dlgedit/script_saving.h"

#include "common/host_file.h"
#include "scriptwriter/script_writer.h"

namespace dlg {

std::string SaveScriptFile(const LoadedScript& script, const std::string& name) {
  const SaveResult result = SaveScript(script, name);
  switch (result.outcome) {
    case SaveOutcome::kSaved: return {};
    case SaveOutcome::kUnholdableText:
      return "the " + FirstUnholdableText(script) + " holds a Ctrl-Z, which no script can hold";
    case SaveOutcome::kNotCreated:
      if (result.dosCode == kAccessDenied) return "cannot write " + name + " (access denied)";
      return "cannot create " + name + " (DOS error " + std::to_string(result.dosCode) + ")";
    case SaveOutcome::kNotWritten: return "a write failed; " + name + " is as it was";
    case SaveOutcome::kNotCommitted:
      return "the new file could not take the old one's place; " + name + " is as it was";
  }
  // Each case above returns, so only an outcome the switch does not name gets here; it must not
  // yield the empty text, which callers take as saved.
  return "not saved";
}

}  // namespace dlg
