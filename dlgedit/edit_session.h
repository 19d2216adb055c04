// One editing session: the designer's editor, the file it came from, what
// the screen shows and which question waits for an answer. Events go in,
// a picture comes out; nothing here knows of a terminal.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/stored_text.h"
#include "designer/editor.h"
#include "dlgedit/disk_stamp.h"
#include "dlgedit/drag_gesture.h"
#include "dlgedit/input_event.h"
#include "dlgedit/key_table.h"
#include "dlgedit/layout_keys.h"
#include "dlgedit/object_list.h"
#include "dlgedit/panel_layout.h"
#include "dlgedit/problem_list.h"
#include "dlgedit/property_panel.h"
#include "dlgedit/session_view.h"
#include "dlgedit/user_interface.h"

namespace dlg {

// Writes `script` to the file `name`, complete or not at all; returns an
// empty text on success, else what went wrong.
using ScriptSaver = std::function<std::string(const LoadedScript& script, const std::string& name)>;

// The recovery file kept beside a script: the script's name with ".rescue".
std::string RecoveryName(const std::string& scriptName);

class EditSession {
 public:
  // `fileName` is the script's name, completed; `editor` holds what was
  // opened (or a new dialog); `stamp` is the file as it was read.
  EditSession(std::string fileName, Editor editor, DiskStamp stamp, ScriptSaver saver);

  // Offers the recovery file `name` before anything else: y opens it.
  void OfferRecovery(const std::string& name, Editor recovered);

  void Handle(const InputEvent& event, ScreenSize size);
  // The terminal shows no colours: the picture marks by glyphs and styles.
  void DrawWithoutColour(bool on) { view_.monochrome = on; }
  void Draw(TermGrid& grid);

  bool Finished() const { return finished_; }
  bool Modified() const { return editor_.Modified() || recoveredUnsaved_; }
  const Editor& Edits() const { return editor_; }
  const SessionView& View() const { return view_; }
  const PropertyPanel& Panel() const { return panel_; }
  const std::string& FileName() const { return fileName_; }

  // Writes the recovery file when there are unsaved changes; true when it
  // was written (or nothing needed writing).
  bool WriteRecovery();

  // The document as a loaded script, made again only after a change.
  const LoadedScript& Script();

 private:
  enum class Question { kNone, kOverwrite, kSaveChanges, kRecovery };

  void HandleKey(const Key& key, const PanelLayout& layout);
  void HandleAnswer(const Key& key);
  void HandleMouse(const InputEvent& event, const PanelLayout& layout);
  // `key` is the key that asked for `action`.
  void Perform(EditAction action, const Key& key = {});
  void HandlePanelReply(PropertyPanel::Reply reply);
  void HandleWidgetKey(const Key& key);
  void HandleListKey(const Key& key, const PanelLayout& layout);
  void HandleProblemsKey(const Key& key, const PanelLayout& layout);
  // The layout's own keys and panels (session_layout.cpp).
  bool HandleLayoutAction(EditAction action, const Key& key);
  void HandleObjectsKey(const Key& key, const PanelLayout& layout);
  void HandleFormatKey(const Key& key);
  void HandleWheel(const InputEvent& event, const PanelLayout& layout);
  void Mark();
  void NextProblem();
  void FitView(const PanelLayout& layout, bool centre);
  void FollowSource();
  void HandleModePick(std::size_t control, bool startAfter);

  void Save(bool quitAfter);
  void WriteNow(bool quitAfter);
  void Link(std::size_t target);
  void Refresh();
  void FollowSelection(const PanelLayout& layout);
  // The cell of the dialog's interior under the surface cell (x, y).
  std::pair<int, int> DialogCell(int x, int y, const PanelLayout& layout) const;
  std::optional<std::size_t> ControlAt(int column, int row);
  // Where a pasted control goes: one cell inside the top left corner of
  // the selection, or of the dialog.
  std::pair<int, int> InsertionPoint() const;
  // Where a new control of `kind` goes: the first free place inside the
  // interior at or after the selection (session_layout.cpp).
  std::pair<int, int> NewControlPlace(ItemKind kind);

  std::string fileName_;
  Editor editor_;
  DiskStamp stamp_;
  ScriptSaver saver_;
  SessionView view_;
  PropertyPanel panel_;
  Question question_ = Question::kNone;
  bool quitAfterSave_ = false;
  bool finished_ = false;
  std::optional<Editor> recovered_;
  std::string recoveryName_;
  // The recovered changes are unsaved though the editor opened them clean.
  bool recoveredUnsaved_ = false;
  std::size_t linkFrom_ = 0;             // link mode: the label, history or list box

  std::unique_ptr<LoadedScript> script_;
  unsigned long scriptVersion_ = 0;
  unsigned long viewVersion_ = static_cast<unsigned long>(-1);

  DragGesture drag_;
  LayoutKeys layoutKeys_;
  ObjectList objects_;
  ProblemList problems_;
  // Space on the surface keeps the selection while Tab moves the cursor.
  bool keeping_ = false;
  std::size_t cursor_ = kDialogIndex;
  std::size_t sourceFollowed_ = static_cast<std::size_t>(-2);  // the item F4 last opened at
  PanelLayout lastLayout_;  // the panels of the last event, for a key that centres the view

  TextStore scratch_;  // texts of items made up here before the editor adopts them
};

// Shows the session on `ui` and feeds it the events until it is finished
// or the events end. Returns true when the session finished.
bool RunSession(EditSession& session, UserInterface& ui);

}  // namespace dlg
