/*
 * Holds the table that ties a key, in the place where it is pressed, to an action and a line of
 * help. ActionOfKey searches it to turn a pressed key into an action, while KeyBindings hands the
 * same rows to the code that prints key lists and status words. One row therefore settles both
 * what a key does and how it is described. The table is constant and the lookups keep no state, so
 * calls may come in any order.
 */
#include "dlgedit/key_table.h"

#include <span>

namespace dlg {
namespace {

// Short names that keep a table row on one line. Not every letter is the initial of its place: F
// is the property panel, T a field being typed in, R the format menu and B the list of flag bits.
// Check the letter here before adding a row, since a row under the wrong place still compiles.
constexpr KeyPlace S = KeyPlace::kSurface;
constexpr KeyPlace M = KeyPlace::kMode;
constexpr KeyPlace L = KeyPlace::kList;
constexpr KeyPlace P = KeyPlace::kProblems;
constexpr KeyPlace O = KeyPlace::kObjects;
constexpr KeyPlace R = KeyPlace::kFormatMenu;
constexpr KeyPlace W = KeyPlace::kWidgetBox;
constexpr KeyPlace F = KeyPlace::kForm;
constexpr KeyPlace T = KeyPlace::kFormField;
constexpr KeyPlace B = KeyPlace::kFlagList;
constexpr KeyPlace C = KeyPlace::kChoiceList;
constexpr KeyPlace I = KeyPlace::kItemList;
constexpr KeyPlace Q = KeyPlace::kQuestion;

// The order of the rows carries meaning. Rows of one place stay together, because KeyDocTable
// starts a new heading at each change of place. Within a place, ActionOfKey takes the first row
// that matches the key, and the status line shows the first key bound to an action: in kFlagList,
// kClose is on Enter, so the line offers "Enter done", while Esc there is kCancelValue. The same
// key or action may appear in several places, as "<c-z>" with kUndo does on the surface and in a
// field. The row "0" matches every digit.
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
    {S, "<a-w>", EditAction::kSameWidth, "make them as wide as the primary (first picked)"},
    {S, "<a-h>", EditAction::kSameHeight, "make them as tall as the primary"},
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
    {S, "<c-n>", EditAction::kNextProblem, "select the control of the next problem"},
    {S, "<f6>", EditAction::kObjectList, "go to the object list"},
    {S, "<c-l>", EditAction::kCentreView, "centre the surface on the selection"},
    {S, "<esc>", EditAction::kLeaveMode, "leave a mode, the panel or a list"},
    {S, "<c-left>", EditAction::kStepLeft, "move (size mode: resize) five columns left"},
    {S, "<c-right>", EditAction::kStepRight, "five columns right"},
    {S, "<c-up>", EditAction::kStepUp, "five rows up"},
    {S, "<c-down>", EditAction::kStepDown, "five rows down"},
    {S, "0", EditAction::kCount, "digits, then an arrow: that many cells (any terminal)"},
    {S, "<end>", EditAction::kSnap, "then an arrow: to the next edge of a control or the frame"},
    {S, "<f8>", EditAction::kSizeMode, "size mode: the arrows resize (Esc ends)"},
    {S, "<f7>", EditAction::kFormatMenu, "the format menu: align to the primary, centre, space"},
    {S, "<space>", EditAction::kMark, "keep the selection: Tab moves, Space adds or removes"},

    {M, "<ret>", EditAction::kPick, "pick the selected control (a click picks too)"},
    {M, "s", EditAction::kStartAfter, "tab order: pick after the selected control"},

    {L, "<down>", EditAction::kLineDown, "one line down"},
    {L, "<up>", EditAction::kLineUp, "one line up"},
    {L, "<pgdn>", EditAction::kScreenDown, "one screen down"},
    {L, "<pgup>", EditAction::kScreenUp, "one screen up"},
    {L, "<home>", EditAction::kToTop, "back to the top"},
    {L, "<end>", EditAction::kToBottom, "to the end"},
    {L, "<esc>", EditAction::kClose, "close it (so do F1 and F4 again)"},

    {P, "<down>", EditAction::kLineDown, "the next problem"},
    {P, "<up>", EditAction::kLineUp, "the problem before"},
    {P, "<pgdn>", EditAction::kScreenDown, "one screen down (the wheel scrolls too)"},
    {P, "<pgup>", EditAction::kScreenUp, "one screen up"},
    {P, "<home>", EditAction::kToTop, "the first problem"},
    {P, "<end>", EditAction::kToBottom, "the last problem"},
    {P, "<ret>", EditAction::kChoose, "select the control the problem concerns"},
    {P, "<esc>", EditAction::kClose, "back to the surface (so does F5)"},

    {O, "<down>", EditAction::kLineDown, "the next item"},
    {O, "<up>", EditAction::kLineUp, "the item before"},
    {O, "<pgdn>", EditAction::kScreenDown, "one screen down (the wheel scrolls too)"},
    {O, "<pgup>", EditAction::kScreenUp, "one screen up"},
    {O, "<home>", EditAction::kToTop, "the dialog, at the top"},
    {O, "<end>", EditAction::kToBottom, "the last control"},
    {O, "<ret>", EditAction::kChoose, "select the item alone"},
    {O, "<space>", EditAction::kMark, "add the control to the selection, or take it out"},
    {O, "<backspace>", EditAction::kEraseCharacter, "letters typed find a control by name"},
    {O, "<esc>", EditAction::kClose, "back to the surface (so does F6)"},

    {R, "<down>", EditAction::kLineDown, "the next command"},
    {R, "<up>", EditAction::kLineUp, "the command before"},
    {R, "<home>", EditAction::kToTop, "the first command"},
    {R, "<end>", EditAction::kToBottom, "the last command"},
    {R, "<ret>", EditAction::kChoose, "apply it to the selection"},
    {R, "<esc>", EditAction::kClose, "apply nothing"},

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
    {T, "<c-z>", EditAction::kUndo, "undo the last change to the text typed"},
    {T, "<c-y>", EditAction::kRedo, "redo it"},

    {B, "<down>", EditAction::kLineDown, "the next bit"},
    {B, "<up>", EditAction::kLineUp, "the bit before"},
    {B, "<pgdn>", EditAction::kScreenDown, "one screen of bits down"},
    {B, "<pgup>", EditAction::kScreenUp, "one screen of bits up"},
    {B, "<home>", EditAction::kToTop, "the first bit"},
    {B, "<end>", EditAction::kToBottom, "the last bit"},
    {B, "<space>", EditAction::kToggle, "set or clear the bit (a click too)"},
    {B, "<ret>", EditAction::kClose, "done: back to the fields"},
    {B, "<esc>", EditAction::kCancelValue, "back to the fields"},

    {C, "<down>", EditAction::kLineDown, "the next choice"},
    {C, "<up>", EditAction::kLineUp, "the choice before"},
    {C, "<pgdn>", EditAction::kScreenDown, "one screen of choices down"},
    {C, "<pgup>", EditAction::kScreenUp, "one screen of choices up"},
    {C, "<home>", EditAction::kToTop, "the first choice"},
    {C, "<end>", EditAction::kToBottom, "the last choice"},
    {C, "<ret>", EditAction::kChoose, "take the choice (a click too)"},
    {C, "<esc>", EditAction::kCancelValue, "keep the value as it was"},

    {I, "<down>", EditAction::kLineDown, "the next item"},
    {I, "<up>", EditAction::kLineUp, "the item before"},
    {I, "<pgdn>", EditAction::kScreenDown, "one screen of items down"},
    {I, "<pgup>", EditAction::kScreenUp, "one screen of items up"},
    {I, "<home>", EditAction::kToTop, "the first item"},
    {I, "<end>", EditAction::kToBottom, "the last item"},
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

// The span covers the whole table, with the places mixed in one run, so a caller filters by place
// itself. It refers to a constant array that lives as long as the program, so it and the views in
// its rows may be kept.
std::span<const KeyBinding> KeyBindings() { return kBindings; }

// The keys named in these titles are plain text and are not looked up in the table. Moving the
// object list from F6 to another key, for example, also means changing its title here, and the
// help of its Esc row, which says "so does F6". KeyDocTable uses the titles as its section
// headings.
std::string_view PlaceTitle(KeyPlace place) {
  // There is no default case, so a compiler that checks switches over enumerations can warn when a
  // new place has no title.
  switch (place) {
    case KeyPlace::kSurface: return "On the design surface";
    // One place serves both modes, so the title names both. Their rows are shared as well: a key
    // added under kMode is found in link mode too, even if its help speaks of tab order only, as
    // that of "s" does. The same holds for kList, which covers the key list and the generated
    // source.
    case KeyPlace::kMode: return "In tab-order mode (F2) and link mode (F3)";
    case KeyPlace::kList: return "In the key list (F1) and the generated source (F4)";
    case KeyPlace::kProblems: return "In the problems list (F5)";
    case KeyPlace::kObjects: return "In the object list (F6)";
    case KeyPlace::kFormatMenu: return "In the format menu (F7)";
    case KeyPlace::kWidgetBox: return "In the widget box (Ins)";
    case KeyPlace::kForm: return "In the property panel (Enter)";
    case KeyPlace::kFormField: return "Typing a value (Enter on a field)";
    case KeyPlace::kFlagList: return "In a flag word's bits";
    case KeyPlace::kChoiceList: return "Choosing a value";
    case KeyPlace::kItemList: return "In a cluster's items";
    case KeyPlace::kQuestion: return "Answering a question on the status line";
  }
  // Reached only by a value that has no case above; the title is then empty.
  return {};
}

// Looks only at rows of the given place. A key that is bound on the surface but not in `place`
// gives no action, and falling back to the surface is left to the caller, who can ask again with
// kSurface. For example, "<f2>" in kForm finds nothing here, though the surface has a row for it.
std::optional<EditAction> ActionOfKey(const Key& key, KeyPlace place) {
  // A copy, because the search may need a changed character while `key` stays as it was pressed.
  Key wanted = key;
  // Only questions ignore case. Elsewhere a capital is compared as it came, so the row "s" of
  // kMode is not widened to a capital S. The test for text comes first, so a key that is not text
  // keeps its character untouched.
  if (place == KeyPlace::kQuestion && key.IsText() && key.character >= U'A' &&
      key.character <= U'Z') {
    // The offset within the alphabet is kept: Y is 24 letters after A, and 24 after a is y, which
    // matches the row "y".
    wanted.character = key.character - U'A' + U'a';
  }
  // Worked out once before the search, from the pressed key alone. It has an effect only in a
  // place that has a kCount row, which is the surface; a digit pressed in the property panel finds
  // no row and so gives no action.
  const bool digit = key.IsText() && key.character >= U'0' && key.character <= U'9';
  // The rows are searched in table order, and the key text of each row of the place is parsed anew
  // on every call. The first match ends the search, so a second row with the same key in the same
  // place would never be reached.
  for (const KeyBinding& binding : kBindings) {
    if (binding.place != place) continue;
    // The comparison with ParseKey belongs to the last branch of the conditional. For the kCount
    // row the key text is not looked at: pressing 7 matches the row "0" because `digit` is true. A
    // surface row for one particular digit would thus have to stand before the kCount row to be
    // found. For other rows, a key text that ParseKey rejects gives an empty optional, which
    // equals no key, so a misspelt row fails silently.
    if (binding.action == EditAction::kCount ? digit : ParseKey(binding.key) == wanted) {
      return binding.action;
    }
  }
  // No row matched. This is an ordinary result, for instance for a letter typed into a field's
  // value, and not an error.
  return std::nullopt;
}

}  // namespace dlg
