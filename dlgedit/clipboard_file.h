// The clipboard that dlgedit sessions share, so controls copied in one are
// pasted in another: the controls as script text, in a file of the user's
// own (0600) under $XDG_RUNTIME_DIR, or where there is none under the
// user's state directory ($XDG_STATE_HOME, else ~/.local/state).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dlg {

// Where the copied controls of every session go, and are read back from.
struct SharedClipboard {
  // Puts `text` there; an empty text, or what went wrong.
  std::function<std::string(std::string_view text)> write;
  // What is there; empty when nothing is (or nothing the user's own).
  std::function<std::optional<std::string>()> read;
};

// The clipboard file's name; empty when the environment names no place for
// it (neither XDG_RUNTIME_DIR, XDG_STATE_HOME nor HOME as an absolute path).
std::string ClipboardFileName();

// The clipboard in that file.
SharedClipboard FileClipboard();

}  // namespace dlg
