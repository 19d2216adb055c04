#include "dlgedit/key_table.h"

#include <span>

namespace dlg {
namespace {

constexpr KeyPlace S = KeyPlace::kSurface;
constexpr KeyPlace M = KeyPlace::kMode;
constexpr KeyPlace L = KeyPlace::kList;
constexpr KeyPlace P = KeyPlace::kProblems;
constexpr KeyPlace W = KeyPlace::kWidgetBox;
constexpr KeyPlace F = KeyPlace::kForm;
constexpr KeyPlace T = KeyPlace::kFormField;
constexpr KeyPlace B = KeyPlace::kFlagList;
constexpr KeyPlace C = KeyPlace::kChoiceList;
constexpr KeyPlace I = KeyPlace::kItemList;
constexpr KeyPlace Q = KeyPlace::kQuestion;

constexpr KeyBinding kBindings[] = {
    {S, "<tab>", EditAction::kNextItem, "select the next item in creation order"},
    {S, "<s-tab>", EditAction::kPreviousItem, "select the previous item"},
    {S, "<left>", EditAction::kMoveLeft, "move the selection one column left"},
    {S, "<right>", EditAction::kMoveRight, "move the selection one column right"},
    {S, "<up>", EditAction::kMoveUp, "move the selection one row up"},
    {S, "<down>", EditAction::kMoveDown, "move the selection one row down"},
    {S, "<s-left>", EditAction::kGrowLeft, "make the selection one column narrower"},
    {S, "<s-right>", EditAction::kGrowRight, "make the selection one column wider"},
    {S, "<s-up>", EditAction::kGrowUp, "make the selection one row shorter"},
    {S, "<s-down>", EditAction::kGrowDown, "make the selection one row taller"},
    {S, "<ins>", EditAction::kAdd, "add a control (the widget box)"},
    {S, "<del>", EditAction::kDelete, "delete the selected controls"},
    {S, "<ret>", EditAction::kProperties, "to the property panel of the selection"},
    {S, "<c-z>", EditAction::kUndo, "undo"},
    {S, "<c-y>", EditAction::kRedo, "redo"},
    {S, "<c-c>", EditAction::kCopy, "copy the selected controls"},
    {S, "<c-v>", EditAction::kPaste, "paste"},
    {S, "<c-d>", EditAction::kDuplicate, "duplicate the selected controls"},
    {S, "<c-a>", EditAction::kSelectAll, "select every control"},
    {S, "<a-left>", EditAction::kAlignLeft, "align the selected controls' left edges"},
    {S, "<a-right>", EditAction::kAlignRight, "align their right edges"},
    {S, "<a-up>", EditAction::kAlignTop, "align their top edges"},
    {S, "<a-down>", EditAction::kAlignBottom, "align their bottom edges"},
    {S, "<a-w>", EditAction::kSameWidth, "make them as wide as the first selected"},
    {S, "<a-h>", EditAction::kSameHeight, "make them as tall as the first selected"},
    {S, "<pgup>", EditAction::kEarlier, "one place earlier in tab (creation) order"},
    {S, "<pgdn>", EditAction::kLater, "one place later in tab (creation) order"},
    {S, "<c-s>", EditAction::kSave, "save"},
    {S, "<f12>", EditAction::kSaveAs, "save as another name, then edit that"},
    {S, "<f9>", EditAction::kTryMode, "try the dialog as its user will (Esc ends)"},
    {S, "<c-r>", EditAction::kRevert, "revert to the file as it is on disk"},
    {S, "<c-q>", EditAction::kQuit, "quit"},
    {S, "<f1>", EditAction::kHelp, "the list of every key"},
    {S, "<f2>", EditAction::kTabOrderMode, "tab-order mode: pick the controls in order"},
    {S, "<f3>", EditAction::kLinkMode, "link mode: pick what the selected one names"},
    {S, "<f4>", EditAction::kSource, "show or hide the generated source"},
    {S, "<f5>", EditAction::kProblems, "go to the problems list"},
    {S, "<esc>", EditAction::kLeaveMode, "leave a mode, the panel or a list"},

    {M, "<ret>", EditAction::kPick, "pick the selected control (a click picks too)"},
    {M, "s", EditAction::kStartAfter, "tab order: pick after the selected control"},

    {L, "<down>", EditAction::kLineDown, "one line down"},
    {L, "<up>", EditAction::kLineUp, "one line up"},
    {L, "<pgdn>", EditAction::kScreenDown, "one screen down"},
    {L, "<pgup>", EditAction::kScreenUp, "one screen up"},
    {L, "<home>", EditAction::kToTop, "back to the top"},
    {L, "<esc>", EditAction::kClose, "close it (so do F1 and F4 again)"},

    {P, "<down>", EditAction::kLineDown, "the next problem"},
    {P, "<up>", EditAction::kLineUp, "the problem before"},
    {P, "<ret>", EditAction::kChoose, "select the control the problem concerns"},
    {P, "<esc>", EditAction::kClose, "back to the surface (so does F5)"},

    {W, "<down>", EditAction::kLineDown, "the next kind"},
    {W, "<up>", EditAction::kLineUp, "the kind before"},
    {W, "<ret>", EditAction::kChoose, "add a control of the kind chosen"},
    {W, "<esc>", EditAction::kClose, "add nothing"},

    {F, "<down>", EditAction::kLineDown, "the next field"},
    {F, "<up>", EditAction::kLineUp, "the field before"},
    {F, "<pgdn>", EditAction::kScreenDown, "one screen of fields down"},
    {F, "<pgup>", EditAction::kScreenUp, "one screen of fields up"},
    {F, "<home>", EditAction::kToTop, "the first field"},
    {F, "<end>", EditAction::kToBottom, "the last field"},
    {F, "<ret>", EditAction::kChoose, "edit the field's value"},
    {F, "<esc>", EditAction::kClose, "back to the surface"},

    {T, "<ret>", EditAction::kSetValue, "set the value typed, or say why it cannot be"},
    {T, "<esc>", EditAction::kCancelValue, "keep the value as it was"},
    {T, "<left>", EditAction::kCursorLeft, "the cursor one character left"},
    {T, "<right>", EditAction::kCursorRight, "the cursor one character right"},
    {T, "<home>", EditAction::kCursorHome, "the cursor to the start"},
    {T, "<end>", EditAction::kCursorEnd, "the cursor to the end"},
    {T, "<c-left>", EditAction::kWordLeft, "the cursor one word left"},
    {T, "<c-right>", EditAction::kWordRight, "the cursor one word right"},
    {T, "<backspace>", EditAction::kEraseCharacter, "erase the character before the cursor"},
    {T, "<del>", EditAction::kEraseForward, "erase the character at the cursor"},
    {T, "<c-u>", EditAction::kEraseToStart, "erase from the start to the cursor"},
    {T, "<c-k>", EditAction::kEraseToEnd, "erase from the cursor to the end"},

    {B, "<down>", EditAction::kLineDown, "the next bit"},
    {B, "<up>", EditAction::kLineUp, "the bit before"},
    {B, "<space>", EditAction::kToggle, "set or clear the bit (a click too)"},
    {B, "<ret>", EditAction::kClose, "done: back to the fields"},
    {B, "<esc>", EditAction::kCancelValue, "back to the fields"},

    {C, "<down>", EditAction::kLineDown, "the next choice"},
    {C, "<up>", EditAction::kLineUp, "the choice before"},
    {C, "<ret>", EditAction::kChoose, "take the choice (a click too)"},
    {C, "<esc>", EditAction::kCancelValue, "keep the value as it was"},

    {I, "<down>", EditAction::kLineDown, "the next item"},
    {I, "<up>", EditAction::kLineUp, "the item before"},
    {I, "<ret>", EditAction::kChoose, "edit the item's text"},
    {I, "<ins>", EditAction::kAddRow, "add an item after this one"},
    {I, "<del>", EditAction::kRemoveRow, "remove the item"},
    {I, "<a-up>", EditAction::kRowUp, "move the item up"},
    {I, "-", EditAction::kRowUp, "move the item up (without Alt)"},
    {I, "<a-down>", EditAction::kRowDown, "move the item down"},
    {I, "+", EditAction::kRowDown, "move the item down (without Alt)"},
    {I, "<esc>", EditAction::kClose, "back to the fields"},

    {Q, "y", EditAction::kYes, "yes (Y too)"},
    {Q, "n", EditAction::kNo, "no (N too)"},
    {Q, "<esc>", EditAction::kGoBack, "back to editing (to a y/n question: no)"},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

std::string_view PlaceTitle(KeyPlace place) {
  switch (place) {
    case KeyPlace::kSurface: return "On the design surface";
    case KeyPlace::kMode: return "In tab-order mode (F2) and link mode (F3)";
    case KeyPlace::kList: return "In the key list (F1) and the generated source (F4)";
    case KeyPlace::kProblems: return "In the problems list (F5)";
    case KeyPlace::kWidgetBox: return "In the widget box (Ins)";
    case KeyPlace::kForm: return "In the property panel (Enter)";
    case KeyPlace::kFormField: return "Typing a value (Enter on a field)";
    case KeyPlace::kFlagList: return "In a flag word's bits";
    case KeyPlace::kChoiceList: return "Choosing a value";
    case KeyPlace::kItemList: return "In a cluster's items";
    case KeyPlace::kQuestion: return "Answering a question on the status line";
  }
  return {};
}

std::optional<EditAction> ActionOfKey(const Key& key, KeyPlace place) {
  Key wanted = key;
  if (place == KeyPlace::kQuestion && key.IsText() && key.character >= U'A' &&
      key.character <= U'Z') {
    wanted.character = key.character - U'A' + U'a';
  }
  for (const KeyBinding& binding : kBindings) {
    if (binding.place == place && ParseKey(binding.key) == wanted) return binding.action;
  }
  return std::nullopt;
}

}  // namespace dlg
