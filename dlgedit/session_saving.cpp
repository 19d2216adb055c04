// The session's side of saving: its document as the save flow sees it, a
// value being typed taken into the rescue, and the rescue kept in the
// background as the clock goes on.
#include "dlgedit/edit_session.h"
#include "dlgedit/property_fields.h"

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
  viewVersion_ = static_cast<unsigned long>(-1);
  if (view_.focus == Focus::kProperties) view_.focus = Focus::kSurface;
  view_.formEditing = false;
}

bool EditSession::Typing() const {
  return view_.focus == Focus::kProperties && view_.formEditing &&
         view_.formRow < view_.form.size() && view_.formInput != view_.form[view_.formRow].value;
}

const LoadedScript& EditSession::RescueScript() {
  if (!Typing()) return Script();
  // The document as it would be with the typed value set; a value that
  // cannot be set yet leaves the field as it is.
  Editor typed(Script());
  const std::size_t item = formItem_;
  const ScriptItem& current = typed.Doc().Item(item);
  const std::vector<const FieldInfo*> fields = FormFieldsOf(current);
  if (view_.formRow < fields.size()) {
    const FieldInfo& field = *fields[view_.formRow];
    std::string error;
    if (field.token == FieldToken::kTextList) {
      const std::vector<std::string> texts = SplitItemTexts(view_.formInput, error);
      if (error.empty()) typed.SetClusterItems(item, texts);
    } else {
      ScriptItem changed = current;
      TextStore texts;
      if (SetField(field, changed, view_.formInput, texts).empty()) typed.SetItem(item, changed);
    }
  }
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
  if (Typing()) state ^= std::hash<std::string>{}(view_.formInput) * 31 + view_.formRow + 1;
  rescue.Note(state, Modified() || Typing(), now);
  if (!rescue.IsDue(now)) return;
  const std::string error = rescue.Write(RescueScript());
  if (!error.empty() && !flow_.Asking()) view_.status = "Unsaved changes not kept: " + error;
}

}  // namespace dlg
