// What the editor core needs of a screen: a size to lay its panels out in,
// a place to show a finished picture, and the next thing the user does.
// The terminal is one implementation (terminal_ui); the scripted one feeds
// events written as text and keeps what was drawn, for tests.
#pragma once

#include <optional>

#include "dlgedit/input_event.h"
#include "dlgedit/term_grid.h"

namespace dlg {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  virtual ScreenSize Size() const = 0;
  // Shows `grid`, which has the size Size() gave when it was drawn.
  virtual void Draw(const TermGrid& grid) = 0;
  // Waits for the next event; empty when there will be none (the input
  // ended, or the run is asked to stop).
  virtual std::optional<InputEvent> NextEvent() = 0;
};

}  // namespace dlg
