// Every key the editor answers on its design surface, with what it does:
// the one table the key handling reads and the help screen (F1) lists, so
// the two cannot differ.
#pragma once

#include <optional>
#include <span>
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
  kQuit,
  kHelp,
  kTabOrderMode,
  kLinkMode,
  kSource,
  kProblems,
  kLeaveMode,
};

struct KeyBinding {
  std::string_view key;  // as ParseKey reads it
  EditAction action;
  std::string_view help;
};

// In the order the help screen lists them.
std::span<const KeyBinding> KeyBindings();

// The action bound to `key`, if any.
std::optional<EditAction> ActionOfKey(const Key& key);

}  // namespace dlg
