// A user interface without a terminal: the events come from a list (a
// session written as text), every picture drawn is kept. Tests drive the
// whole editor through it. Its clock stands still but for the waits the
// list holds ("<wait:MS>").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dlgedit/user_interface.h"

namespace dlg {

class ScriptedUi : public UserInterface {
 public:
  // The clock starts at `startMs`.
  ScriptedUi(ScreenSize size, std::vector<InputEvent> events, std::int64_t startMs = 0)
      : size_(size), events_(std::move(events)), now_(startMs) {}

  ScreenSize Size() const override { return size_; }
  void Draw(const TermGrid& grid) override {
    last_ = grid;
    ++draws_;
  }
  // A resize event takes effect when it is handed over, as a terminal's does.
  std::optional<InputEvent> NextEvent() override {
    if (next_ == events_.size()) return std::nullopt;
    const InputEvent event = events_[next_++];
    if (event.kind == EventKind::kResize) size_ = {event.x, event.y};
    if (event.kind == EventKind::kWake) now_ += event.x;
    return event;
  }
  std::int64_t NowMs() const override { return now_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

  const TermGrid& LastPicture() const { return last_; }
  std::size_t Draws() const { return draws_; }
  bool AllEventsTaken() const { return next_ == events_.size(); }
  // What was last offered to the terminal's clipboard.
  const std::optional<std::string>& Clipboard() const { return clipboard_; }

 private:
  ScreenSize size_;
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
  TermGrid last_;
  std::size_t draws_ = 0;
  std::int64_t now_;
  std::optional<std::string> clipboard_;
};

}  // namespace dlg
