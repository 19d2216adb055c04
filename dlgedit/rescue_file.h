// The rescue file kept beside a script: the unsaved changes of a session,
// as a script, for the next session to offer. It is the user's own and as
// private as the script: created 0600 and given the script's mode, ACL and
// owner where they can be copied (0600 where not), written whole and
// renamed into place, never over a file that is not the user's own.
#pragma once

#include <ctime>
#include <string>

#include "designer/editor.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// The rescue file of a script: the script's name with ".rescue".
std::string RescueName(const std::string& scriptName);

// A rescue found beside a script when a session starts.
struct FoundRescue {
  enum class Outcome { kNone, kOffered, kRefused };
  Outcome outcome = Outcome::kNone;
  Editor editor;    // kOffered: the changes it holds
  std::string why;  // kRefused: why it is not offered ("it is not yours")
  std::time_t madeAt = 0;
};

// Looks at the rescue `rescueName`: offered only when it is a regular file
// (not a link) of the user running the editor that holds a script; anything
// else is refused, and is to be left alone.
FoundRescue FindRescue(const std::string& rescueName);

// Writes `script` as the rescue `rescueName` of the script `scriptName`.
// Returns an empty text, or what went wrong (the rescue is then as it was).
std::string WriteRescueFile(const LoadedScript& script, const std::string& scriptName,
                            const std::string& rescueName);

// Removes the rescue `rescueName` when it is the user's own regular file;
// true when it is gone (or was never there).
bool RemoveRescueFile(const std::string& rescueName);

// Moves the rescue aside to a name that says when it was made (its name,
// "-", then the date and time as YYYYMMDD-HHMMSS), never over another file.
// Returns the new name, or empty when it could not be moved.
std::string KeepRescueAside(const std::string& rescueName, std::time_t madeAt);

}  // namespace dlg
