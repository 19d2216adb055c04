// Trying a dialog as its user will meet it, before it is compiled: the
// focus goes through the selectable controls in creation order (Tab,
// Shift-Tab), a hot key moves to its control (Alt+letter, or the letter
// alone where the focused control takes no text), Space toggles a check
// box, the arrows pick a radio button, an input line takes typed text up to
// its length. The document is only read: what the user does here lives in
// the trial alone, and the values the data record would hold are its
// result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designer/document.h"
#include "dlgedit/key.h"

namespace dlg {

class TryMode {
 public:
  explicit TryMode(const Document& document);

  // Takes a key; false when it ends the trial (Esc).
  bool HandleKey(const Key& key);

  // A click on `control`: it takes the focus where it can; on a cluster,
  // `row` and `column` (in the control) choose the item as Space would.
  void Click(std::size_t control, int column, int row);

  // The control that has the focus; empty when the dialog has none that
  // can take it.
  std::optional<std::size_t> Focused() const;
  // What the last key did, when that is worth a word (a button pressed, a
  // hot key no control has).
  const std::string& Message() const { return message_; }

  // What the user has made of a control.
  struct State {
    std::string text;  // an input line: what was typed, in UTF-8
    std::uint32_t value =
        0;  // check boxes: the bits; radio buttons: the item; multi-state: the states
    std::size_t item = 0;  // a cluster: the item the cursor is on
  };
  const State& StateOf(std::size_t control) const { return states_.at(control); }

  // The values the data record would hold, one "field=value" for each
  // control with a data field, in creation order (a list box's record as
  // the program fills it before it runs: no list, item 0).
  std::vector<std::string> RecordValues() const;

 private:
  struct Target {
    std::size_t control;
    std::optional<std::size_t> item;  // a cluster's item the hot key is on
  };
  void MoveFocus(int step);
  bool TakesText() const;
  bool HotKey(char32_t letter);
  void Press(std::size_t control, std::size_t item);
  void ClusterKey(const Key& key, std::size_t control);

  const Document& document_;
  std::vector<std::size_t> selectable_;  // in creation order
  std::size_t focus_ = 0;                // into selectable_
  std::vector<State> states_;            // one per control
  std::vector<std::pair<char, Target>> hotKeys_;
  std::string message_;
};

}  // namespace dlg
