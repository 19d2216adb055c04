// What the user does, as the editor receives it: a key, a mouse button
// pressed, moved while held or let go at a cell, the wheel turned over a
// cell, a text pasted (bracketed paste: one event, never read as keys), or
// a new terminal size; or a wake, when the time the editor asked to be
// woken at has come.
// Events read from text as keys do, so a test types a whole session as one
// string: "<tab><tab><s-right><press:12,5><drag:14,6><release:14,6><c-s>".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dlgedit/key.h"

namespace dlg {

enum class EventKind {
  kKey,
  kPress,
  kDrag,
  kRelease,
  kWheelUp,
  kWheelDown,
  kPaste,
  kResize,
  kWake
};

struct InputEvent {
  EventKind kind = EventKind::kKey;
  Key key;             // kKey
  int x = 0;           // the cell of a mouse event; the new width of kResize; the
                       // milliseconds waited of a kWake read from text
  int y = 0;           // the new height of kResize
  bool shift = false;  // a mouse event with Shift held
  std::string text;    // kPaste: the text pasted, in UTF-8, line breaks as they came

  static InputEvent OfKey(Key key) { return {EventKind::kKey, key, 0, 0, false, {}}; }
  static InputEvent Mouse(EventKind kind, int x, int y, bool shift = false) {
    return {kind, {}, x, y, shift, {}};
  }
  static InputEvent Resize(int width, int height) {
    return {EventKind::kResize, {}, width, height, false, {}};
  }
  static InputEvent Paste(std::string text) {
    return {EventKind::kPaste, {}, 0, 0, false, std::move(text)};
  }
  static InputEvent Wake(int waitedMs = 0) {
    return {EventKind::kWake, {}, waitedMs, 0, false, {}};
  }
  bool operator==(const InputEvent&) const = default;
};

// Events written one after another: characters and keys as ParseKey reads
// them, "<press:X,Y>", "<s-press:X,Y>", "<drag:X,Y>", "<release:X,Y>",
// "<wheel-up:X,Y>", "<wheel-down:X,Y>", "<resize:W,H>", a pasted text as
// "<paste>" TEXT "</paste>" (the text taken as it stands), and
// "<wait:MS>" for a pause of MS milliseconds (a wake). Empty when any part
// is no event; `error`, when given, then names the first such part.
std::optional<std::vector<InputEvent>> ParseEvents(std::string_view text,
                                                   std::string* error = nullptr);

// The text of one event, as ParseEvents reads it.
std::string EventName(const InputEvent& event);

}  // namespace dlg
