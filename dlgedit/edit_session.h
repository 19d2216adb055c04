// One editing session: the designer's editor and what the screen shows.
// Events go in, a picture comes out; nothing here knows of a terminal. The
// session dispatches; its jobs are classes of their own: the save flow
// (the file, its questions and the rescue), the property panel, the trial
// of the dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/stored_text.h"
#include "designer/editor.h"
#include "dlgedit/clipboard_file.h"
#include "dlgedit/disk_stamp.h"
#include "dlgedit/drag_gesture.h"
#include "dlgedit/input_event.h"
#include "dlgedit/key_table.h"
#include "dlgedit/layout_keys.h"
#include "dlgedit/object_list.h"
#include "dlgedit/panel_layout.h"
#include "dlgedit/problem_list.h"
#include "dlgedit/property_panel.h"
#include "dlgedit/rescue_file.h"
#include "dlgedit/save_flow.h"
#include "dlgedit/session_view.h"
#include "dlgedit/source_preview.h"
#include "dlgedit/try_mode.h"
#include "dlgedit/user_interface.h"

namespace dlg {

class EditSession : private FlowDocument {
 public:
  // `fileName` is the script's name, completed, as found on disk; `editor`
  // holds what was opened (or a new dialog); `stamp` is the file as it was
  // read. Saves go through `saver`, rescues through `rescueWriter`.
  EditSession(std::string fileName, Editor editor, DiskStamp stamp, ScriptSaver saver,
              RescueWriter rescueWriter = WriteRescueFile);

  // Offers the rescue found beside the script before anything else: y opens
  // it; one that is refused is named and left alone.
  void OfferRescue(const std::string& name, FoundRescue found);

  void Handle(const InputEvent& event, ScreenSize size);
  // The terminal shows no colours: the picture marks by glyphs and styles.
  void DrawWithoutColour(bool on) { view_.monochrome = on; }
  void Draw(TermGrid& grid);
  // The time is now `now` (the user interface's milliseconds): a rescue
  // that is due is written.
  void Tick(std::int64_t now);
  // When Tick is next wanted, empty while nothing waits.
  std::optional<std::int64_t> WakeAt() const { return flow_.Rescue().Due(); }

  // Copies go to `clipboard` too, and pastes come from it: the clipboard
  // other sessions see. Without one, a copy stays in the session.
  void ShareClipboard(SharedClipboard clipboard) { sharedClipboard_ = std::move(clipboard); }
  // The script text of the last copy, once, for the terminal's clipboard.
  std::optional<std::string> TakeTerminalClipboard() { return std::exchange(terminalCopy_, {}); }
  // Adds the controls of the script `text` (a paste into the surface);
  // false, with the status saying why, when it holds no script or the host
  // cannot give it a file to be read from.
  bool PasteScriptText(std::string_view text);

  bool Finished() const { return flow_.Finished(); }
  bool Modified() const { return flow_.Unsaved(); }
  const Editor& Edits() const { return editor_; }
  const SessionView& View() const { return view_; }
  const PropertyPanel& Panel() const { return panel_; }
  // The trial of the dialog under way (F9), if any.
  const TryMode* Trial() const { return try_ ? &*try_ : nullptr; }
  const std::string& FileName() const { return flow_.FileName(); }
  const std::string& RescueFileName() const { return flow_.Rescue().RescueFileName(); }

  // Writes the rescue file when there are unsaved changes, a value being
  // typed among them; true when it was written (or nothing needed writing).
  bool WriteRecovery();

  // The document as a loaded script, made again only after a change.
  const LoadedScript& Script();

 private:
  // FlowDocument
  const LoadedScript& SavedScript() override { return Script(); }
  const LoadedScript& RescueScript() override;
  bool EditsUnsaved() const override { return editor_.Modified(); }
  void MarkSaved() override { editor_.MarkSaved(); }
  void Replace(Editor editor) override;
  // True when a value is being typed that differs from the field's own.
  bool Typing() const;

  void HandleKey(const Key& key, const PanelLayout& layout);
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

  void Copy();
  void PasteHere();
  void StartTrying();
  void HandleTryKey(const Key& key);
  void DrawTrial(const PanelLayout& layout, TermGrid& grid) const;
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

  Editor editor_;
  SessionView view_;
  PropertyPanel panel_;
  SaveFlow flow_;
  unsigned long generation_ = 0;  // counts the documents the editor has held
  std::unique_ptr<LoadedScript> rescueScript_;
  std::optional<TryMode> try_;
  SharedClipboard sharedClipboard_;
  std::optional<std::string> terminalCopy_;
  std::size_t linkFrom_ = 0;  // link mode: the label, history or list box

  std::unique_ptr<LoadedScript> script_;
  unsigned long scriptVersion_ = 0;
  SourcePreview source_;  // what F4 shows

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
