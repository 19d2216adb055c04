// The session's copy and paste: the controls go to the editor's own
// clipboard, to the one other sessions share (a file) and to the
// terminal's; a paste takes the shared one first, and a script text pasted
// into the surface is added as controls.
#include "dlgedit/edit_session.h"
#include "dlgedit/script_text.h"

namespace dlg {

void EditSession::Copy() {
  editor_.CopySelected();
  const Selection& selected = editor_.Selected();
  if (selected.IsDialog()) {
    view_.status = "Select controls to copy.";
    return;
  }
  std::string text = ControlsAsScriptText(editor_.Doc(), selected.controls);
  view_.status = "Copied.";
  if (sharedClipboard_.write) {
    const std::string error = sharedClipboard_.write(text);
    if (!error.empty()) view_.status = "Copied for this session only: " + error;
  }
  terminalCopy_ = std::move(text);
}

void EditSession::PasteHere() {
  if (sharedClipboard_.read) {
    if (const std::optional<std::string> text = sharedClipboard_.read()) {
      std::string failure;
      if (const std::unique_ptr<LoadedScript> script = ScriptOfText(*text, &failure)) {
        const auto [column, row] = InsertionPoint();
        if (editor_.PasteScript(*script, column, row)) return;
      } else if (!failure.empty()) {
        // What another session copied could not be read: pasting this
        // session's older copy instead would add what was not asked for.
        view_.status =
            "The shared clipboard could not be read (" + failure + "); nothing was pasted.";
        return;
      }
    }
  }
  const auto [column, row] = InsertionPoint();
  if (!editor_.Paste(column, row)) view_.status = "Nothing to paste.";
}

bool EditSession::PasteScriptText(std::string_view text) {
  std::string failure;
  const std::unique_ptr<LoadedScript> script = ScriptOfText(text, &failure);
  if (!script) {
    view_.status = failure.empty()
                       ? "The pasted text is no script; nothing was added."
                       : "The pasted text could not be read (" + failure + "); nothing was added.";
    return false;
  }
  const auto [column, row] = InsertionPoint();
  if (!editor_.PasteScript(*script, column, row)) {
    view_.status = "The pasted script holds no controls.";
    return false;
  }
  return true;
}

}  // namespace dlg
