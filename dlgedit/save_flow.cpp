/*
 * Runs saving, Save As, reverting and quitting as a conversation on the status line. A request
 * either acts at once or leaves one open question, and Answer later carries on from it. What the
 * answer needs is held in between: saveAsTarget_ for the file to write, quitAfterSave_ for whether
 * the session then ends, aside_ for an earlier rescue still to be asked about. Writes of the
 * script meet in WriteNow, and a successful save or revert also discards the session's own rescue.
 */
#include "dlgedit/save_flow.h"

#include <utility>

#include "common/default_extension.h"
#include "common/run_exit.h"
#include "dlgedit/key_table.h"
#include "dlgedit/rescue_file.h"
#include "dlgedit/script_opening.h"
#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"

namespace dlg {

SaveFlow::SaveFlow(FlowDocument& document, std::string& status, std::string fileName,
                   DiskStamp stamp, ScriptSaver saver, RescueWriter rescueWriter)
    : document_(document),
      status_(status),
      fileName_(std::move(fileName)),
      stamp_(stamp),
      saver_(std::move(saver)),
      rescue_(fileName_, std::move(rescueWriter)) {}

void SaveFlow::Ask(Question question, std::string text) {
  question_ = question;
  status_ = std::move(text);
}

void SaveFlow::OfferRescue(const std::string& name, Editor recovered, std::time_t madeAt) {
  recovered_.emplace(std::move(recovered));
  offeredName_ = name;
  offeredMadeAt_ = madeAt;
  Ask(Question::kRecovery, "Unsaved changes were kept in " + name + ". Open them? y/n");
}

void SaveFlow::RefuseRescue(const std::string& name, const std::string& why) {
  // Once left alone, the keeper refuses to write or remove the file, so the session goes on
  // without a rescue under this name.
  rescue_.LeaveAlone();
  status_ = name + " is not offered (" + why + "); it is left alone.";
}

void SaveFlow::Answer(const Key& key) {
  if (question_ == Question::kSaveAsName) {
    // The offered name has to be replaced before the editor handles the key, so that the character
    // lands in the new name. After the first key of any kind the offer is over.
    if (key.IsText()) ReplaceOfferedName();
    nameOffered_ = false;
    switch (typedName_.Handle(key)) {
      case LineEditor::Outcome::kSet:
        question_ = Question::kNone;
        if (typedName_.Text().empty()) {
          status_ = "Not saved: no name typed.";
        } else {
          SaveAs(typedName_.Text());
        }
        break;
      case LineEditor::Outcome::kCancel:
        question_ = Question::kNone;
        status_ = "Not saved.";
        break;
      case LineEditor::Outcome::kEdited: ShowSaveAsName(); break;
      case LineEditor::Outcome::kNotMine: break;
    }
    return;
  }
  const std::optional<EditAction> answer = ActionOfKey(key, KeyPlace::kQuestion);
  const bool yes = answer == EditAction::kYes;
  const bool no = answer == EditAction::kNo;
  const bool escape = answer == EditAction::kGoBack;
  if (!yes && !no && !escape) return;  // nothing but an answer counts
  // Cleared before the branches run, because they may ask a new question: Save(true) can find the
  // file changed on disk, and WriteNow can ask about the rescue set aside. Clearing it afterwards
  // would wipe that question.
  const Question asked = std::exchange(question_, Question::kNone);
  switch (asked) {
    case Question::kOverwrite:
    case Question::kRemoved:
      if (yes) {
        WriteNow(quitAfterSave_);
      } else {
        quitAfterSave_ = false;
        // A target left behind would send the next plain save to the refused name instead of
        // fileName_.
        saveAsTarget_.clear();
        status_ = "Not saved.";
      }
      break;
    case Question::kSaveChanges:
      if (yes) {
        Save(true);
      } else if (no) {
        rescue_.Discard();  // the user's word: the changes go
        finished_ = true;
      } else {
        status_.clear();
      }
      break;
    case Question::kRecovery:
      if (yes) {
        document_.Replace(std::move(*recovered_));
        recovered_.reset();
        // Stays set until a write or a revert succeeds. Adopting the file lets that same success
        // remove it.
        recoveredUnsaved_ = true;
        rescue_.Adopt();
        status_ = "Opened the changes kept in " + offeredName_ + "; Ctrl-S saves them.";
      } else {
        recovered_.reset();
        // Kept under a name of its own, so the session's rescues never
        // write over it and no save removes it unasked.
        aside_ = KeepRescueAside(offeredName_, offeredMadeAt_);
        if (aside_.empty()) {
          rescue_.LeaveAlone();
          status_ = offeredName_ + " is kept as it is; this session keeps no rescue of its own.";
        } else {
          status_ = "Kept " + offeredName_ + " as " + aside_ + "; a save asks about it.";
        }
      }
      break;
    case Question::kDiscardAside:
      if (yes) {
        status_ = RemoveRescueFile(aside_) ? "Discarded " + aside_ + "."
                                           : aside_ + " could not be removed; it is kept.";
      } else {
        status_ = aside_ + " is kept.";
      }
      aside_.clear();
      // WriteNow set the flag again when it asked, so a quit begun before the save ends here
      // whichever answer came; Esc counts as keeping the file.
      if (quitAfterSave_) Finish();
      break;
    case Question::kRevert:
      if (yes) {
        RevertNow();
      } else {
        status_ = "Not reverted.";
      }
      break;
    case Question::kSaveAsName:
    case Question::kNone: break;
  }
}

void SaveFlow::Paste(std::string_view text) {
  if (question_ != Question::kSaveAsName) return;
  ReplaceOfferedName();
  nameOffered_ = false;
  typedName_.Insert(text);
  ShowSaveAsName();
}

void SaveFlow::Save(bool quitAfter) {
  quitAfterSave_ = quitAfter;
  const DiskStamp now = StampOf(fileName_);
  // Tested first, since a removed file also differs from the stamp and would otherwise get the
  // overwrite question.
  if (stamp_.exists && !now.exists) {
    Ask(Question::kRemoved, fileName_ + " was removed since it was opened; create it again? y/n");
    return;
  }
  if (now != stamp_) {
    Ask(Question::kOverwrite, fileName_ + " changed on disk since it was opened; overwrite? y/n");
    return;
  }
  WriteNow(quitAfter);
}

void SaveFlow::StartSaveAs() {
  typedName_ = LineEditor(fileName_);
  nameOffered_ = true;
  question_ = Question::kSaveAsName;
  ShowSaveAsName();
}

// The script's own name is offered as a selected text is: a character typed
// or pasted before any other key starts a new name in the script's folder,
// not one appended to the old name's extension. A key that moves or erases
// first edits the offered name instead.
void SaveFlow::ReplaceOfferedName() {
  // With "forms/main.scp" offered, typing "n" first leaves "forms/" here and then gives "forms/n";
  // a name without a slash starts again from nothing.
  if (!nameOffered_) return;
  const std::size_t slash = fileName_.rfind('/');
  typedName_ = LineEditor(slash == std::string::npos ? "" : fileName_.substr(0, slash + 1));
}

void SaveFlow::ShowSaveAsName() {
  // The cursor shows as "_" where it stands.
  const std::u32string typed = DecodeUtf8(typedName_.Text());
  std::string shown;
  // One step past the last character, so a cursor at the end is drawn too: "ab" shows as "a_b"
  // with the cursor at 1 and as "ab_" at 2.
  for (std::size_t i = 0; i <= typed.size(); ++i) {
    if (i == typedName_.Cursor()) shown += '_';
    if (i < typed.size()) AppendUtf8(shown, typed[i]);
  }
  status_ = "Save as: " + shown + "  (Enter saves, Esc goes back)";
}

void SaveFlow::SaveAs(const std::string& typed) {
  // The name is completed before it is compared, so the script's own name is recognised and takes
  // Save's check against the disk stamp rather than the plain question about an existing file.
  const std::string name = NameAsFound(AddDefaultExtension(typed, ".SCP"));
  if (name == fileName_) {
    Save(false);
    return;
  }
  // Set before the question, because WriteNow reads the target from here once the answer is yes.
  saveAsTarget_ = name;
  quitAfterSave_ = false;
  if (StampOf(name).exists) {
    Ask(Question::kOverwrite, name + " exists; overwrite? y/n");
    return;
  }
  WriteNow(false);
}

void SaveFlow::WriteNow(bool quitAfter) {
  // The flag and the target are used up before the write, so a failed save leaves neither to
  // affect a later one. The parameter still carries the wish to quit.
  quitAfterSave_ = false;
  const std::string target = saveAsTarget_.empty() ? fileName_ : saveAsTarget_;
  saveAsTarget_.clear();
  const std::string error = saver_(document_.SavedScript(), target);
  if (!error.empty()) {
    status_ = "Not saved: " + error;
    return;  // never quit with the changes lost
  }
  document_.MarkSaved();
  recoveredUnsaved_ = false;
  // Must come before Rename, which changes the rescue's name and drops the claim to it; the rescue
  // beside the old script would otherwise stay behind.
  rescue_.Discard();
  if (target != fileName_) {
    fileName_ = target;
    rescue_.Rename(target);
  }
  // Taken anew after the write, or the next save would mistake this one for a change made outside.
  stamp_ = StampOf(fileName_);
  status_ = "Saved " + fileName_ + ".";
  if (!aside_.empty()) {
    // Quitting waits for the answer, so the flag cleared above is set again.
    quitAfterSave_ = quitAfter;
    Ask(Question::kDiscardAside,
        "Saved " + fileName_ + ". Discard the earlier session's rescue " + aside_ + "? y/n");
    return;
  }
  if (quitAfter) Finish();
}

void SaveFlow::Revert() {
  if (Unsaved()) {
    Ask(Question::kRevert,
        "Revert to " + fileName_ + " as it is on disk, losing the unsaved changes? y/n");
    return;
  }
  RevertNow();
}

void SaveFlow::RevertNow() {
  OpenedFile opened = OpenRegularFile(fileName_);
  if (opened.outcome == OpenedFile::Outcome::kMissing) {
    status_ = "Not reverted: " + fileName_ + " is not on disk.";
    return;
  }
  if (opened.outcome == OpenedFile::Outcome::kRefused) {
    status_ = "Not reverted: " + fileName_ + " cannot be read (" + opened.why + ").";
    return;
  }
  // Taken before the script is loaded, so a change to the file during loading can still be noticed
  // by the next save. The stamp and the document are replaced only after the load succeeds; a
  // rejected script leaves both as they were.
  const DiskStamp stamp = StampOf(fileName_);
  LoadedScript script;
  MessageOutput quiet = DiscardedMessages();
  try {
    LoadOpenedScript(std::move(opened.file), fileName_, quiet, script);
  } catch (const RunExit&) {
    status_ = "Not reverted: the translator rejects " + fileName_ + " as it is on disk.";
    return;
  }
  document_.Replace(Editor(script));
  stamp_ = stamp;
  recoveredUnsaved_ = false;
  rescue_.Discard();
  status_ = "Reverted to " + fileName_ + ".";
}

void SaveFlow::Quit() {
  if (Unsaved()) {
    Ask(Question::kSaveChanges, "Save changes? (y/n, Esc to go back)");
    return;
  }
  Finish();
}

// Ends the session when no changes are left to lose. Quitting with "no" does not pass through here
// but discards the rescue itself.
void SaveFlow::Finish() {
  rescue_.Discard();  // nothing unsaved: an old rescue of this session's is out of date
  finished_ = true;
}

}  // namespace dlg
