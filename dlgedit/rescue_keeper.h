// The rescue of a session's unsaved changes, kept in the background: when it
// is due (after a pause in the typing, and at least every so often while
// the changes go on), where it goes, and which rescue file is the
// session's own to replace and remove. The times are milliseconds on the
// user interface's clock; nothing here waits or reads a clock itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "scriptreader/loaded_script.h"

namespace dlg {

// Writes `script` as the rescue `rescueName` of the script `scriptName`;
// returns an empty text, or what went wrong.
using RescueWriter = std::function<std::string(
    const LoadedScript& script, const std::string& scriptName, const std::string& rescueName)>;

// When the next rescue is due: a pause of kPauseMs after the last change,
// but never later than kLongestMs after the first change not yet written,
// so steady typing is kept too.
class RescueSchedule {
 public:
  static constexpr std::int64_t kPauseMs = 2000;
  static constexpr std::int64_t kLongestMs = 30000;

  void Changed(std::int64_t now);
  void Written();
  // Empty while nothing waits to be written.
  std::optional<std::int64_t> Due() const;

 private:
  std::optional<std::int64_t> first_;
  std::int64_t last_ = 0;
};

class RescueKeeper {
 public:
  RescueKeeper(std::string scriptName, RescueWriter writer);

  const std::string& RescueFileName() const { return rescueName_; }
  // The session edits another script now (Save As): its rescue goes beside it.
  void Rename(const std::string& scriptName);

  // The rescue file there is not the session's (another user's, no regular
  // file): it is never written over and never removed.
  void LeaveAlone() { leftAlone_ = true; }
  bool LeftAlone() const { return leftAlone_; }
  // The rescue file there holds the session's changes (it was opened).
  void Adopt() { ours_ = true; }

  // The unsaved state is now `state` (any number that changes with it);
  // `unsaved` false when there is nothing a rescue would keep.
  void Note(std::uint64_t state, bool unsaved, std::int64_t now);
  // When the next write is due, empty when none is.
  std::optional<std::int64_t> Due() const { return schedule_.Due(); }
  bool IsDue(std::int64_t now) const { return Due() && *Due() <= now; }

  // Writes `script` now; an empty text, or what went wrong. A failure is
  // not tried again until the next change.
  std::string Write(const LoadedScript& script);
  // The script was saved (or the session ended with the user's word): the
  // session's own rescue is removed; true unless that failed.
  bool Discard();

 private:
  std::string scriptName_;
  std::string rescueName_;
  RescueWriter writer_;
  RescueSchedule schedule_;
  std::optional<std::uint64_t> state_;
  bool leftAlone_ = false;
  bool ours_ = false;  // the rescue file there was written or opened by the session
};

}  // namespace dlg
