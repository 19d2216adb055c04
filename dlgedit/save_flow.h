// The saving of a session and what guards its work: Ctrl-S with its
// questions (changed or removed on disk), Save As, Revert, quitting with
// unsaved changes, and the rescue file (offered at the start, kept in the
// background, a declined one kept aside until the user discards it). The
// document is the session's; the flow asks it through FlowDocument.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "designer/editor.h"
#include "dlgedit/disk_stamp.h"
#include "dlgedit/key.h"
#include "dlgedit/line_editor.h"
#include "dlgedit/rescue_keeper.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

// Writes `script` to the file `name`, complete or not at all; returns an
// empty text on success, else what went wrong.
using ScriptSaver = std::function<std::string(const LoadedScript& script, const std::string& name)>;

// What the flow needs of the document it saves.
class FlowDocument {
 public:
  virtual ~FlowDocument() = default;
  // The document as a save writes it.
  virtual const LoadedScript& SavedScript() = 0;
  // The same with a value being typed taken in, for the rescue.
  virtual const LoadedScript& RescueScript() = 0;
  virtual bool EditsUnsaved() const = 0;
  virtual void MarkSaved() = 0;
  // Another document takes the place of this one (a rescue opened, a revert).
  virtual void Replace(Editor editor) = 0;
};

class SaveFlow {
 public:
  // `status` is the line the flow's messages and questions go to.
  SaveFlow(FlowDocument& document, std::string& status, std::string fileName, DiskStamp stamp,
           ScriptSaver saver, RescueWriter rescueWriter);

  const std::string& FileName() const { return fileName_; }
  // A question or a name is waiting for the user: keys go to Answer.
  bool Asking() const { return question_ != Question::kNone; }
  bool Finished() const { return finished_; }
  // The document holds changes not saved to the file (an opened rescue's too).
  bool Unsaved() const { return document_.EditsUnsaved() || recoveredUnsaved_; }
  RescueKeeper& Rescue() { return rescue_; }
  const RescueKeeper& Rescue() const { return rescue_; }

  // The rescue `name` found at the start, holding `recovered`, made at
  // `madeAt`: asks whether to open it.
  void OfferRescue(const std::string& name, Editor recovered, std::time_t madeAt);
  // A rescue that is not offered: named, and left alone.
  void RefuseRescue(const std::string& name, const std::string& why);

  void Answer(const Key& key);
  // A text pasted while a name is typed goes into the name.
  void Paste(std::string_view text);
  void Save(bool quitAfter);
  void StartSaveAs();
  void Revert();
  void Quit();

 private:
  enum class Question {
    kNone,
    kOverwrite,
    kRemoved,
    kSaveChanges,
    kRecovery,
    kDiscardAside,
    kSaveAsName,
    kRevert
  };

  void Ask(Question question, std::string text);
  void WriteNow(bool quitAfter);
  void SaveAs(const std::string& name);
  void RevertNow();
  void Finish();
  void ShowSaveAsName();
  void ReplaceOfferedName();

  FlowDocument& document_;
  std::string& status_;
  std::string fileName_;
  DiskStamp stamp_;
  ScriptSaver saver_;
  RescueKeeper rescue_;
  Question question_ = Question::kNone;
  bool quitAfterSave_ = false;
  bool finished_ = false;
  std::optional<Editor> recovered_;
  std::string offeredName_;  // the rescue offered at the start
  std::time_t offeredMadeAt_ = 0;
  std::string aside_;         // a declined rescue, kept under its dated name
  LineEditor typedName_;      // Save As: the name being typed
  bool nameOffered_ = false;  // Save As: the name is the script's, untouched yet
  std::string saveAsTarget_;  // Save As: the name the save goes to
  bool recoveredUnsaved_ = false;
};

}  // namespace dlg
