// The session's side of saving: its document as the save flow sees it, a
// value being typed taken into the rescue, and the rescue kept in the
// background as the clock goes on.
#include "dlgedit/edit_session.h"

namespace dlg {

void EditSession::OfferRescue(const std::string& name, FoundRescue found) {
  if (found.outcome == FoundRescue::Outcome::kOffered) {
    flow_.OfferRescue(name, std::move(found.editor), found.madeAt);
  } else if (found.outcome == FoundRescue::Outcome::kRefused) {
    flow_.RefuseRescue(name, found.why);
  }
}

void EditSession::Replace(Editor editor) {
  editor_ = std::move(editor);
  ++generation_;
  script_.reset();  // another document: its versions count from its own start
  source_.Forget();
  panel_.StopEditing();
  if (view_.focus == Focus::kProperties) view_.focus = Focus::kSurface;
}

bool EditSession::Typing() const { return panel_.PendingValue().has_value(); }

const LoadedScript& EditSession::RescueScript() {
  if (!Typing()) return Script();
  // The document as it would be with the typed value set; a value that
  // cannot be set yet leaves the field as it is.
  Editor typed(Script());
  panel_.SetPendingOn(typed);
  rescueScript_ = std::make_unique<LoadedScript>();
  typed.Doc().WriteTo(*rescueScript_);
  return *rescueScript_;
}

bool EditSession::WriteRecovery() {
  if (!Modified() && !Typing()) return true;
  return flow_.Rescue().Write(RescueScript()).empty();
}

void EditSession::Tick(std::int64_t now) {
  RescueKeeper& rescue = flow_.Rescue();
  // Anything that changes what a rescue would hold: the document and its
  // version, and the value being typed.
  std::uint64_t state = generation_ * 0x9E3779B97F4A7C15ull ^ editor_.Doc().Version();
  if (const std::optional<std::string> pending = panel_.PendingValue()) {
    state ^= std::hash<std::string>{}(*pending) * 31 + panel_.Current() + 1;
  }
  rescue.Note(state, Modified() || Typing(), now);
  if (!rescue.IsDue(now)) return;
  const std::string error = rescue.Write(RescueScript());
  if (!error.empty() && !flow_.Asking()) view_.status = "Unsaved changes not kept: " + error;
}

}  // namespace dlg
