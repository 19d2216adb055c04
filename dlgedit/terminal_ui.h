// The editor on a terminal, through ncurses: raw mode (so Ctrl-S, Ctrl-Q,
// Ctrl-Z and Ctrl-C reach the editor as keys), the mouse by xterm's
// reports, pasted texts whole (bracketed paste), colours as deep as the
// terminal takes them, a new size handed over as an event. The terminal is
// given back as it was when the object goes, on every way out, and before a
// termination signal ends the run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "dlgedit/terminal_colours.h"
#include "dlgedit/user_interface.h"

namespace dlg {

class TerminalUi : public UserInterface {
 public:
  TerminalUi();
  ~TerminalUi() override;
  TerminalUi(const TerminalUi&) = delete;
  TerminalUi& operator=(const TerminalUi&) = delete;

  ScreenSize Size() const override;
  void Draw(const TermGrid& grid) override;
  // Empty once a hang-up, termination or interrupt signal has come, or the
  // terminal can no longer be read.
  std::optional<InputEvent> NextEvent() override;
  void WakeBy(std::optional<std::int64_t> at) override { wakeAt_ = at; }
  // By OSC 52, which a terminal without a clipboard of its own ignores.
  void SetClipboard(const std::string& text) override;

  ColourDepth Depth() const { return depth_; }

  // The termination signal that arrived, or 0.
  static int PendingSignal();

 private:
  short PairOf(std::uint8_t attr);
  std::optional<InputEvent> MouseEvent();
  void SkipSequence(bool csi);
  InputEvent PastedText();
  void LearnModifiedKeys();

  ColourDepth depth_;
  std::map<std::uint8_t, short> pairs_;
  std::map<int, Key> modifiedKeys_;  // terminfo codes of keys with modifiers
  bool buttonHeld_ = false;
  std::optional<std::int64_t> wakeAt_;  // when a wait ends with a kWake
};

// Makes the terminal usable again (the screen, the mouse reports); safe to
// call more than once.
void RestoreTerminal();

}  // namespace dlg
