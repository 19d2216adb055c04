// The key table as people read it: key names as they are written in prose,
// each place's note, and the keys the status line offers.
#include <array>
#include <optional>

#include "dlgedit/key_table.h"

namespace dlg {
namespace {

struct NamedLabel {
  NamedKey named;
  std::string_view label;
};
// A named key missing here, other than a function key, gets an empty name from KeyLabel.
constexpr NamedLabel kNamedLabels[] = {
    {NamedKey::kEnter, "Enter"}, {NamedKey::kEscape, "Esc"},
    {NamedKey::kTab, "Tab"},     {NamedKey::kBackspace, "Backspace"},
    {NamedKey::kInsert, "Ins"},  {NamedKey::kDelete, "Del"},
    {NamedKey::kUp, "Up"},       {NamedKey::kDown, "Down"},
    {NamedKey::kLeft, "Left"},   {NamedKey::kRight, "Right"},
    {NamedKey::kHome, "Home"},   {NamedKey::kEnd, "End"},
    {NamedKey::kPageUp, "PgUp"}, {NamedKey::kPageDown, "PgDn"},
};

// A word for the status line, tied to an action and not to a key. StatusKeys looks the key up in
// the key table, so a rebinding needs no change here, but the action must be bound in that same
// place or the word is not shown.
struct StatusWord {
  KeyPlace place;
  EditAction action;
  std::string_view word;
};
// In the order the status line shows them.
constexpr StatusWord kStatusWords[] = {
    {KeyPlace::kSurface, EditAction::kHelp, "keys"},
    {KeyPlace::kSurface, EditAction::kNextItem, "next"},
    {KeyPlace::kSurface, EditAction::kAdd, "add"},
    {KeyPlace::kSurface, EditAction::kProperties, "properties"},
    {KeyPlace::kSurface, EditAction::kSave, "save"},
    {KeyPlace::kSurface, EditAction::kQuit, "quit"},
    {KeyPlace::kMode, EditAction::kPick, "pick"},
    {KeyPlace::kList, EditAction::kScreenDown, "down"},
    {KeyPlace::kList, EditAction::kScreenUp, "up"},
    {KeyPlace::kList, EditAction::kClose, "close"},
    {KeyPlace::kProblems, EditAction::kChoose, "select its control"},
    {KeyPlace::kProblems, EditAction::kClose, "back"},
    {KeyPlace::kObjects, EditAction::kChoose, "select"},
    {KeyPlace::kObjects, EditAction::kMark, "add or remove"},
    {KeyPlace::kObjects, EditAction::kClose, "back"},
    {KeyPlace::kFormatMenu, EditAction::kChoose, "apply"},
    {KeyPlace::kFormatMenu, EditAction::kClose, "apply nothing"},
    {KeyPlace::kWidgetBox, EditAction::kChoose, "add"},
    {KeyPlace::kWidgetBox, EditAction::kClose, "add nothing"},
    {KeyPlace::kForm, EditAction::kChoose, "edit"},
    {KeyPlace::kForm, EditAction::kClose, "surface"},
    {KeyPlace::kFormField, EditAction::kSetValue, "set"},
    {KeyPlace::kFormField, EditAction::kCancelValue, "keep"},
    {KeyPlace::kFlagList, EditAction::kToggle, "toggle"},
    {KeyPlace::kFlagList, EditAction::kClose, "done"},
    {KeyPlace::kChoiceList, EditAction::kChoose, "take"},
    {KeyPlace::kChoiceList, EditAction::kCancelValue, "keep"},
    {KeyPlace::kItemList, EditAction::kChoose, "edit"},
    {KeyPlace::kItemList, EditAction::kAddRow, "add"},
    {KeyPlace::kItemList, EditAction::kRemoveRow, "remove"},
    {KeyPlace::kItemList, EditAction::kRowUp, "up"},
    {KeyPlace::kItemList, EditAction::kRowDown, "down"},
    {KeyPlace::kItemList, EditAction::kClose, "back"},
    {KeyPlace::kQuestion, EditAction::kGoBack, "back"},
};

// The first matching row wins, so where two keys do one action the order of the key table picks
// the one shown: kRowUp in kItemList gives "<a-up>", which stands before "-".
std::optional<std::string_view> KeyOf(KeyPlace place, EditAction action) {
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.place == place && binding.action == action) return binding.key;
  }
  return std::nullopt;
}

}  // namespace

// Builds the label from the parsed key: modifiers in the fixed order Ctrl, Alt, Shift, then the
// key's own name. Text that ParseKey does not accept is returned as it is.
std::string KeyLabel(std::string_view text) {
  const std::optional<Key> key = ParseKey(text);
  if (!key) return std::string(text);
  std::string label;
  if (key->modifiers & kControl) label += "Ctrl";
  if (key->modifiers & kAlt) label += label.empty() ? "Alt" : "+Alt";
  if (key->modifiers & kShift) label += label.empty() ? "Shift" : "+Shift";
  std::string body;
  if (key->IsCharacter()) {
    if (key->character == U' ') {
      body = "Space";
    } else {
      body = KeyName(Key::Char(key->character));
      // A letter is shown as a capital only beside a modifier: "<c-s>" gives "Ctrl-S", while the
      // plain "y" that answers a question stays "y". The size test keeps longer names out of this.
      if (body.size() == 1 && body[0] >= 'a' && body[0] <= 'z' && key->modifiers != kNoModifier) {
        body[0] = static_cast<char>(body[0] - 'a' + 'A');
      }
    }
  } else if (key->named >= NamedKey::kF1) {
    body = 'F';
    // The number is the distance from kF1 plus one, so kF12 gives 11 + 1 and "F12". This needs the
    // function keys to be consecutive in NamedKey and, with the test above, to come after every
    // other named key.
    body += std::to_string(static_cast<int>(key->named) - static_cast<int>(NamedKey::kF1) + 1);
  } else {
    for (const NamedLabel& named : kNamedLabels) {
      if (named.named == key->named) body = named.label;
    }
  }
  if (label.empty()) return body;
  // A character is joined with a hyphen and a named key with a plus: "Ctrl-S", but "Ctrl+Left".
  label += key->IsCharacter() ? '-' : '+';
  label += body;
  return label;
}

// The keys these notes mention are written out by hand, so a rebinding in the key table means
// reading them again. A place without a note gives an empty view, on which KeyDocTable writes no
// paragraph.
std::string_view PlaceNote(KeyPlace place) {
  switch (place) {
    case KeyPlace::kForm:
      return "A letter goes to the next field whose name starts with it. Tab, Shift+Tab and the "
             "Ctrl keys act on the selection, the panel following; Ins and the function keys go "
             "to their places; the keys that move, resize or delete work on the surface only. A "
             "click picks a field, a click on the chosen one edits it, the wheel scrolls.";
    case KeyPlace::kFormField:
      return "Typed characters go in at the cursor; a pasted text is one insertion.";
    case KeyPlace::kItemList:
      return "Lines pasted are items, added after the chosen one in one step.";
    case KeyPlace::kFlagList:
      return "Typing a character begins a value typed as a number or as names, \" or \" between "
             "them.";
    default: return {};
  }
}

// Joins the words of one place in the order of kStatusWords, two spaces apart. For kWidgetBox the
// line is "Enter add  Esc add nothing"; a place with no words gives an empty string.
std::string StatusKeys(KeyPlace place) {
  std::string line;
  for (const StatusWord& word : kStatusWords) {
    if (word.place != place) continue;
    const std::optional<std::string_view> key = KeyOf(place, word.action);
    // An action no longer bound in this place drops out of the line instead of showing a word
    // without a key.
    if (!key) continue;
    if (!line.empty()) line += "  ";
    line += KeyLabel(*key);
    line += ' ';
    line += word.word;
  }
  return line;
}

}  // namespace dlg
