/*
 * Keeps a script's unsaved changes in a second file and brings them back. FindRescue opens the
 * named file, checks its owner and loads it into an Editor; a file that fails a step is refused
 * with a reason. Writing and removing go straight to the private-file helpers. KeepRescueAside
 * renames a rescue within its folder, stamped with the time FindRescue took from the file.
 */
#include "dlgedit/rescue_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/message_output.h"
#include "common/run_exit.h"
#include "dlgedit/private_file.h"
#include "dlgedit/script_opening.h"
#include "scriptwriter/script_writer.h"

namespace dlg {

std::string RescueName(const std::string& scriptName) { return scriptName + ".rescue"; }

FoundRescue FindRescue(const std::string& rescueName) {
  FoundRescue found;
  OpenedFile opened = OpenRegularFile(rescueName, false);
  if (opened.outcome == OpenedFile::Outcome::kMissing) return found;
  // Refusal is the default from here on, so an early return needs only its reason; the end of the
  // function turns it into an offer.
  found.outcome = FoundRescue::Outcome::kRefused;
  if (opened.outcome == OpenedFile::Outcome::kRefused) {
    found.why = opened.why;
    return found;
  }
  if (opened.info.st_uid != ::geteuid()) {
    found.why = "it is not yours";
    return found;
  }
  found.madeAt = opened.info.st_mtim.tv_sec;
  LoadedScript script;
  MessageOutput quiet = DiscardedMessages();
  try {
    LoadOpenedScript(std::move(opened.file), rescueName, quiet, script);
  } catch (const RunExit&) {
    found.why = "it holds no script the translator takes";
    return found;
  }
  found.outcome = FoundRescue::Outcome::kOffered;
  found.editor = Editor(script);
  return found;
}

std::string WriteRescueFile(const LoadedScript& script, const std::string& scriptName,
                            const std::string& rescueName) {
  return WritePrivateFile(rescueName, FormatScript(script), scriptName);
}

bool RemoveRescueFile(const std::string& rescueName) { return RemoveOwnFile(rescueName); }

std::string KeepRescueAside(const std::string& rescueName, std::time_t madeAt) {
  FilePlace place = PlaceOfFile(rescueName);
  if (!place.directory.IsOpen()) return {};
  std::tm local{};
  ::localtime_r(&madeAt, &local);
  char stamp[64];
  // tm_year counts from 1900 and tm_mon from 0, so 99 and 0 print as 199901.
  std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  const int directory = place.directory.Descriptor();
  const std::string aside = place.name + stamp;
  struct stat info {};
  // renameat replaces an existing target, so only ENOENT lets the move go on. A link counts as a
  // taken name even when it points nowhere.
  if (Host().fstatat(directory, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 ||
      errno != ENOENT) {
    return {};
  }
  if (Host().renameat(directory, place.name.c_str(), directory, aside.c_str()) != 0) return {};
  return rescueName + stamp;
}

}  // namespace dlg
