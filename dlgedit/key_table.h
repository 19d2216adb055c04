// Every key the editor answers, in each place it answers it, with what it
// does: the one table the key handling reads and the help screen (F1)
// lists, so the two cannot differ.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dlgedit/key.h"

namespace dlg {

enum class EditAction {
  kNextItem,
  kPreviousItem,
  kMoveLeft,
  kMoveRight,
  kMoveUp,
  kMoveDown,
  kGrowLeft,   // Shift+Left: one column narrower
  kGrowRight,  // Shift+Right: one column wider
  kGrowUp,     // Shift+Up: one row lower
  kGrowDown,   // Shift+Down: one row taller
  kAdd,
  kDelete,
  kProperties,
  kUndo,
  kRedo,
  kCopy,
  kPaste,
  kDuplicate,
  kSelectAll,
  kAlignLeft,
  kAlignRight,
  kAlignTop,
  kAlignBottom,
  kSameWidth,
  kSameHeight,
  kEarlier,  // one place earlier in creation (tab) order
  kLater,
  kSave,
  kTryMode,  // try the dialog as its user will meet it
  kSaveAs,   // save to another name, which the session then edits
  kRevert,   // back to the file as it is on disk
  kQuit,
  kHelp,
  kTabOrderMode,
  kLinkMode,
  kSource,
  kProblems,
  kLeaveMode,
  kStepLeft,  // Ctrl+arrows: the bigger step (or, in size mode, resize by it)
  kStepRight,
  kStepUp,
  kStepDown,
  kCount,       // a digit: a count of cells for the next arrow
  kSnap,        // the next arrow jumps to the next edge
  kSizeMode,    // the arrows resize until Esc
  kFormatMenu,  // every format command by name
  kObjectList,  // the keys go to the object list
  kMark,        // the control under the cursor joins the selection or leaves it
  kCentreView,
  kNextProblem,
  // The keys of the other places: modes, lists, the widget box, the panel
  // and the questions.
  kPick,        // a mode: the selected control is the one picked
  kStartAfter,  // tab-order mode: the picks go after the selected control
  kLineDown,
  kLineUp,
  kScreenDown,
  kScreenUp,
  kToTop,
  kChoose,  // the row chosen: the problem's control, the kind to add, the field to edit
  kClose,
  kToBottom,
  kSetValue,
  kCancelValue,
  kEraseCharacter,
  // Typing a value: the line editor.
  kCursorLeft,
  kCursorRight,
  kCursorHome,
  kCursorEnd,
  kWordLeft,
  kWordRight,
  kEraseForward,
  kEraseToStart,
  kEraseToEnd,
  // The lists of a value: flag bits, choices, a cluster's items.
  kToggle,
  kAddRow,
  kRemoveRow,
  kRowUp,
  kRowDown,
  kYes,
  kNo,
  kGoBack,
};

// Where a key is pressed; each place has keys of its own, and a key that
// is none of them acts as on the surface where the place says so.
enum class KeyPlace {
  kSurface,
  kMode,  // tab-order or link mode, on the surface
  kList,  // the key list or the generated source
  kProblems,
  kObjects,     // the object list, when it has the keys (F6)
  kFormatMenu,  // the format menu (F7)
  kWidgetBox,
  kForm,       // the property panel
  kFormField,  // a field's value being typed
  kFlagList,   // a flag word's bits
  kChoiceList,
  kItemList,  // a cluster's item texts
  kQuestion,
};

struct KeyBinding {
  KeyPlace place;
  std::string_view key;  // as ParseKey reads it
  EditAction action;
  std::string_view help;
};

// In the order the help screen lists them, place by place.
std::span<const KeyBinding> KeyBindings();

// The heading of a place's keys on the help screen.
std::string_view PlaceTitle(KeyPlace place);

// What a place does with keys the table does not list one by one (a typed
// letter in the property panel); empty for most.
std::string_view PlaceNote(KeyPlace place);

// The keys the status line offers in a place, each with a word or two:
// "F1 keys  Tab next  Enter properties". Read from the table, so a key
// changed there changes here.
std::string StatusKeys(KeyPlace place);

// A key as people write it: "Ctrl-S", "Shift-Tab", "Alt+Left", "Enter".
std::string KeyLabel(std::string_view key);

// The action bound to `key` in `place`, if any. A question takes its
// letters in either case; the row of "0" stands for every digit.
std::optional<EditAction> ActionOfKey(const Key& key, KeyPlace place = KeyPlace::kSurface);

}  // namespace dlg
