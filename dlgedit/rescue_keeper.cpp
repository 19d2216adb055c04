/*
 * Times the background rescue and tracks whose file it is. Note feeds changes to the schedule,
 * Write clears it and claims the file on success, and Discard removes only a claimed file.
 */
#include "dlgedit/rescue_keeper.h"

#include <algorithm>

#include "dlgedit/rescue_file.h"

namespace dlg {

void RescueSchedule::Changed(std::int64_t now) {
  if (!first_) first_ = now;
  last_ = now;
}

void RescueSchedule::Written() { first_.reset(); }

// Changes at 0 and 1500 make it due at 3500; with a last change at 29000 the first one's limit
// wins, 30000 before 31000.
std::optional<std::int64_t> RescueSchedule::Due() const {
  if (!first_) return std::nullopt;
  return std::min(last_ + kPauseMs, *first_ + kLongestMs);
}

RescueKeeper::RescueKeeper(std::string scriptName, RescueWriter writer)
    : scriptName_(std::move(scriptName)),
      rescueName_(RescueName(scriptName_)),
      writer_(std::move(writer)) {}

void RescueKeeper::Rename(const std::string& scriptName) {
  scriptName_ = scriptName;
  rescueName_ = RescueName(scriptName);
  leftAlone_ = false;
  ours_ = false;
}

void RescueKeeper::Note(std::uint64_t state, bool unsaved, std::int64_t now) {
  // A repeated state must not count as a change, or calls without edits would keep pushing the
  // pause back.
  if (state_ == state) return;
  state_ = state;
  if (unsaved) {
    schedule_.Changed(now);
  } else {
    schedule_.Written();  // back as saved: the rescue is out of date, and harmless
  }
}

std::string RescueKeeper::Write(const LoadedScript& script) {
  schedule_.Written();
  if (leftAlone_) return rescueName_ + " is not yours, and is left alone";
  std::string error = writer_(script, scriptName_, rescueName_);
  if (error.empty()) ours_ = true;
  return error;
}

bool RescueKeeper::Discard() {
  schedule_.Written();
  if (!ours_ || leftAlone_) return true;
  ours_ = false;
  return RemoveRescueFile(rescueName_);
}

}  // namespace dlg
