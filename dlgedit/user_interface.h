// What the editor core needs of a screen: a size to lay its panels out in,
// a place to show a finished picture, and the next thing the user does.
// The terminal is one implementation (terminal_ui); the scripted one feeds
// events written as text and keeps what was drawn, for tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "dlgedit/input_event.h"
#include "dlgedit/term_grid.h"

namespace dlg {

struct ScreenSize {
  int columns = 0;
  int rows = 0;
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

  // The time in milliseconds, counted from any start, by which the editor
  // times its work in the background.
  virtual std::int64_t NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  // The next NextEvent waits no later than `at` (NowMs's time): when nothing
  // came by then it gives a kWake. Empty: it waits as long as it takes.
  virtual void WakeBy(std::optional<std::int64_t> at) { (void)at; }
  // Offers `text` (copied controls as script text) to the clipboard of the
  // terminal, where it takes one.
  virtual void SetClipboard(const std::string& text) { (void)text; }
};

}  // namespace dlg
