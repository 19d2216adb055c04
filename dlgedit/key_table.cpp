#include "dlgedit/key_table.h"

#include <array>

namespace dlg {
namespace {

constexpr std::array<KeyBinding, 35> kBindings = {{
    {"<tab>", EditAction::kNextItem, "select the next item in creation order"},
    {"<s-tab>", EditAction::kPreviousItem, "select the previous item"},
    {"<left>", EditAction::kMoveLeft, "move the selection one column left"},
    {"<right>", EditAction::kMoveRight, "move the selection one column right"},
    {"<up>", EditAction::kMoveUp, "move the selection one row up"},
    {"<down>", EditAction::kMoveDown, "move the selection one row down"},
    {"<s-left>", EditAction::kGrowLeft, "make the selection one column narrower"},
    {"<s-right>", EditAction::kGrowRight, "make the selection one column wider"},
    {"<s-up>", EditAction::kGrowUp, "make the selection one row shorter"},
    {"<s-down>", EditAction::kGrowDown, "make the selection one row taller"},
    {"<ins>", EditAction::kAdd, "add a control (the widget box)"},
    {"<del>", EditAction::kDelete, "delete the selected controls"},
    {"<ret>", EditAction::kProperties, "open the property form of the selection"},
    {"<c-z>", EditAction::kUndo, "undo"},
    {"<c-y>", EditAction::kRedo, "redo"},
    {"<c-c>", EditAction::kCopy, "copy the selected controls"},
    {"<c-v>", EditAction::kPaste, "paste"},
    {"<c-d>", EditAction::kDuplicate, "duplicate the selected controls"},
    {"<c-a>", EditAction::kSelectAll, "select every control"},
    {"<a-left>", EditAction::kAlignLeft, "align the selected controls' left edges"},
    {"<a-right>", EditAction::kAlignRight, "align their right edges"},
    {"<a-up>", EditAction::kAlignTop, "align their top edges"},
    {"<a-down>", EditAction::kAlignBottom, "align their bottom edges"},
    {"<a-w>", EditAction::kSameWidth, "make them as wide as the first selected"},
    {"<a-h>", EditAction::kSameHeight, "make them as tall as the first selected"},
    {"<pgup>", EditAction::kEarlier, "move the control one place earlier in tab order"},
    {"<pgdn>", EditAction::kLater, "move the control one place later in tab order"},
    {"<c-s>", EditAction::kSave, "save"},
    {"<c-q>", EditAction::kQuit, "quit"},
    {"<f1>", EditAction::kHelp, "this list of keys"},
    {"<f2>", EditAction::kTabOrderMode, "tab-order mode: pick controls in their new order"},
    {"<f3>", EditAction::kLinkMode, "link mode: pick what a label, history or list box names"},
    {"<f4>", EditAction::kSource, "show or hide the generated source"},
    {"<f5>", EditAction::kProblems, "go to the problems list"},
    {"<esc>", EditAction::kLeaveMode, "leave a mode, a form or a list"},
}};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

std::optional<EditAction> ActionOfKey(const Key& key) {
  for (const KeyBinding& binding : kBindings) {
    if (ParseKey(binding.key) == key) return binding.action;
  }
  return std::nullopt;
}

}  // namespace dlg
