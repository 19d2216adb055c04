/*
 * Runs a dialog's controls against keys and clicks, leaving the document unchanged. The
 * constructor derives three tables from it: the controls that can take the focus, one state per
 * control, and the hot keys with their targets. HandleKey and Click route button presses and
 * chosen cluster items to Press, while typing and arrow moves change the state directly;
 * RecordValues then turns the states into text. States are indexed by control number but focus_ by
 * place in selectable_, so a control number must be looked up there before it becomes the focus.
 */
#include "dlgedit/try_mode.h"

#include <algorithm>

#include "common/text_case.h"
#include "designer/text_fit.h"
#include "dlgedit/property_fields.h"
#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"
#include "screen/screen_grid.h"

namespace dlg {
namespace {

// The kinds the user can move the focus to; a label, a history, a static
// text and a scroll bar only point at or serve another control.
bool IsSelectable(ItemKind kind) {
  switch (kind) {
    case kButtonKind:
    case kInputLineKind:
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind:
    case kListBoxKind:
    case kMemoKind: return true;
    default: return false;
  }
}

bool IsCluster(ItemKind kind) {
  return kind == kCheckBoxesKind || kind == kRadioButtonsKind || kind == kMultiStateKind;
}

// A multi-state cluster's item: its state count and the bits each takes.
struct StateBits {
  std::uint32_t count;
  unsigned shift;
  std::uint32_t mask;
};
// The high bits of the flags give the bits per item, the low byte the mask: flags 0x0203 mean
// shift 2, mask 3. The count is at least 1 because Press divides by it.
StateBits StateBitsOf(const ScriptItem& item) {
  const ClusterFields& cluster = item.As<ClusterFields>();
  const unsigned flags = cluster.clusterFlags;
  return {std::max<std::uint32_t>(1, cluster.selRange), flags >> 8u, flags & 0xFFu};
}

}  // namespace

// Keeps a reference to the document and sizes states_ once, so the document must outlive the trial
// and keep its controls and their order meanwhile. Hot keys are stored in creation order, which
// decides between controls that share a letter.
TryMode::TryMode(const Document& document) : document_(document), states_(document.Size()) {
  for (std::size_t i = 0; i < document.Size(); ++i) {
    const ScriptItem& control = document.Control(i);
    if (IsSelectable(control.kind)) selectable_.push_back(i);
    auto add = [&](std::string_view text, Target target) {
      if (const char key = HotKeyOf(text)) hotKeys_.push_back({key, target});
    };
    switch (control.kind) {
      case kButtonKind: add(control.As<ButtonFields>().title.View(), {i, {}}); break;
      case kLabelKind: {
        // A label's hot key goes to the control it names.
        const std::string_view link = control.As<LabelFields>().linkName.View();
        for (std::size_t j = 0; j < document.Size(); ++j) {
          // Without the test for an empty link, a label that names nothing would match the first
          // control that has no name. Where names repeat, the first control wins.
          if (!link.empty() && EqualIgnoringCase(document.Control(j).varName.View(), link)) {
            add(control.As<LabelFields>().text.View(), {j, {}});
            break;
          }
        }
        break;
      }
      case kCheckBoxesKind:
      case kRadioButtonsKind:
      case kMultiStateKind: {
        std::size_t item = 0;
        for (const StoredText text : control.As<ClusterFields>().items) {
          add(text.View(), {i, item++});
        }
        break;
      }
      default: break;
    }
  }
}

void TryMode::Click(std::size_t control, int column, int row) {
  message_.clear();
  const auto at = std::find(selectable_.begin(), selectable_.end(), control);
  if (at == selectable_.end()) return;
  focus_ = static_cast<std::size_t>(at - selectable_.begin());
  const ScriptItem& shown = document_.Control(control);
  if (IsCluster(shown.kind)) {
    // Items run down the rows, then on in the next column, as they are
    // drawn: each column as wide as its widest text, and six cells more.
    const ClusterFields& own = shown.As<ClusterFields>();
    // At least one row, since the row count is a divisor below.
    const auto rows = static_cast<std::size_t>(std::max(1, BoundsOf(shown).Height()));
    std::vector<int> starts = {0};  // where each column begins
    int widest = 0;
    for (std::size_t item = 0; item < own.items.size(); ++item) {
      // With 3 rows, items 3 and 4 open a second column. If the widest text of the first is 8
      // cells, the second starts at 14, so a click at column 15, row 1 gives item 1 * 3 + 1 = 4.
      if (item > 0 && item % rows == 0) {
        starts.push_back(starts.back() + widest + 6);
        widest = 0;
      }
      widest = std::max(widest, HotTextWidth(own.items[item].View()));
    }
    std::size_t columnIndex = 0;
    while (columnIndex + 1 < starts.size() && column >= starts[columnIndex + 1]) ++columnIndex;
    const std::size_t item = columnIndex * rows + static_cast<std::size_t>(row);
    // A negative row has already wrapped in the sum above, so the range is tested here before the
    // item is used. A row below the last would otherwise pick an item of the next column.
    if (column >= 0 && row >= 0 && static_cast<std::size_t>(row) < rows &&
        item < own.items.size()) {
      Press(control, item);
    }
  } else if (shown.kind == kButtonKind) {
    Press(control, 0);
  }
}

std::optional<std::size_t> TryMode::Focused() const {
  if (selectable_.empty()) return std::nullopt;
  return selectable_[focus_];
}

void TryMode::MoveFocus(int step) {
  if (selectable_.empty()) return;
  const auto count = static_cast<long>(selectable_.size());
  // The remainder of a negative number is negative in C++, hence the second round: from 0 with
  // step -1 and 3 controls, -1 becomes 2, the last one.
  focus_ = static_cast<std::size_t>(((static_cast<long>(focus_) + step) % count + count) % count);
}

bool TryMode::TakesText() const {
  const std::optional<std::size_t> focused = Focused();
  if (!focused) return false;
  const ItemKind kind = document_.Control(*focused).kind;
  return kind == kInputLineKind || kind == kMemoKind;
}

// Moves the focus to the first match that can take it, and also presses the target when it is a
// cluster item or a button. False means nothing matched, and the focus stays where it was.
bool TryMode::HotKey(char32_t letter) {
  // Tested before the cast to char, which would cut U+0141 down to 0x41 and take it for an A.
  if (letter > 0x7F) return false;
  const char key = UpperAscii(static_cast<char>(letter));
  for (const auto& [hot, target] : hotKeys_) {
    if (hot != key) continue;
    const auto at = std::find(selectable_.begin(), selectable_.end(), target.control);
    if (at == selectable_.end()) continue;  // it names a control nobody can focus
    focus_ = static_cast<std::size_t>(at - selectable_.begin());
    if (target.item) {
      Press(target.control, *target.item);
    } else if (document_.Control(target.control).kind == kButtonKind) {
      Press(target.control, 0);
    }
    return true;
  }
  return false;
}

// A cluster's item chosen (by Space or its hot key) or a button pressed.
void TryMode::Press(std::size_t control, std::size_t item) {
  const ScriptItem& shown = document_.Control(control);
  State& state = states_[control];
  // The cursor follows the choice, so the arrows go on from an item picked by click or hot key.
  state.item = item;
  switch (shown.kind) {
    case kCheckBoxesKind: state.value ^= 1u << (item % 32); break;
    case kRadioButtonsKind: state.value = static_cast<std::uint32_t>(item); break;
    case kMultiStateKind: {
      const StateBits bits = StateBitsOf(shown);
      const unsigned at = static_cast<unsigned>(item) * bits.shift;
      // An item whose bits would start past the 32 of the value changes nothing; shifting that far
      // is undefined.
      if (bits.shift == 0 || at >= 32) break;
      const std::uint32_t now = (state.value >> at) & bits.mask;
      // Clears the item's bits, then writes its next state, wrapping at the count. With shift 2,
      // mask 3 and 3 states, pressing item 1 takes the value from 0 to 4, to 8 and back to 0.
      state.value = (state.value & ~(bits.mask << at)) | (((now + 1) % bits.count) << at);
      break;
    }
    case kButtonKind: {
      std::string title = ShownText(shown.As<ButtonFields>().title.View());
      std::erase(title, '~');
      message_ = "Pressed " + title + " (" +
                 std::string(shown.As<ButtonFields>().commandName.View()) + ").";
    } break;
    default: break;
  }
}

void TryMode::ClusterKey(const Key& key, std::size_t control) {
  const ScriptItem& shown = document_.Control(control);
  const std::size_t count = shown.As<ClusterFields>().items.size();
  if (count == 0) return;
  State& state = states_[control];
  const bool back = key.Is(NamedKey::kUp) || key.Is(NamedKey::kLeft);
  const bool on = key.Is(NamedKey::kDown) || key.Is(NamedKey::kRight);
  if (back || on) {
    // Going back adds count - 1 rather than subtracting 1, which would wrap below zero: item 0 of
    // 4 goes to 3.
    state.item = (state.item + (back ? count - 1 : 1)) % count;
    // Radio buttons follow the cursor: the arrows pick.
    if (shown.kind == kRadioButtonsKind) state.value = static_cast<std::uint32_t>(state.item);
  } else if (key == Key::Char(U' ')) {
    Press(control, state.item);
  }
}

// The order of the tests matters: Esc, Tab and Alt+letter come first and so work from any control,
// even an input line. What remains goes to the focused control.
bool TryMode::HandleKey(const Key& key) {
  message_.clear();
  if (key.Is(NamedKey::kEscape)) return false;
  if (key.Is(NamedKey::kTab)) {
    MoveFocus(1);
    return true;
  }
  if (key == Key::Named(NamedKey::kTab, kShift)) {
    MoveFocus(-1);
    return true;
  }
  if (key.IsCharacter() && key.modifiers == kAlt) {
    if (!HotKey(key.character)) message_ = "No control has that hot key.";
    return true;
  }
  const std::optional<std::size_t> focused = Focused();
  if (!focused) return true;
  const ScriptItem& shown = document_.Control(*focused);
  State& state = states_[*focused];
  if (TakesText() && shown.kind == kInputLineKind) {
    if (key.Is(NamedKey::kBackspace)) {
      // Decoded first so that a whole character goes, not just the last byte of one that takes
      // several.
      std::u32string text = DecodeUtf8(state.text);
      if (!text.empty()) text.pop_back();
      state.text.clear();
      for (const char32_t c : text) AppendUtf8(state.text, c);
    } else if (key.IsText()) {
      // The limit counts characters, not bytes.
      if (DecodeUtf8(state.text).size() < shown.As<InputLineFields>().maxLen) {
        AppendUtf8(state.text, key.character);
      } else {
        message_ = "The line is full.";
      }
    }
    // An input line keeps every key that gets here, so a plain letter is never tried as a hot key.
    return true;
  }
  if (IsCluster(shown.kind)) {
    // Space is left out because it chooses the item under the cursor in ClusterKey.
    if (key.IsText() && key.character != U' ') {
      if (!HotKey(key.character)) message_ = "No control has that hot key.";
      return true;
    }
    ClusterKey(key, *focused);
    return true;
  }
  if (shown.kind == kButtonKind && (key == Key::Char(U' ') || key.Is(NamedKey::kEnter))) {
    Press(*focused, 0);
    return true;
  }
  // Reached by list boxes, memos and buttons. A memo takes text, so its letters are not tried as
  // hot keys, though they are not stored either.
  if (key.IsText() && !TakesText() && !HotKey(key.character)) {
    message_ = "No control has that hot key.";
  }
  return true;
}

std::vector<std::string> TryMode::RecordValues() const {
  std::vector<std::string> values;
  for (std::size_t i = 0; i < document_.Size(); ++i) {
    const ScriptItem& control = document_.Control(i);
    const std::string field(control.dataFieldName.View());
    // A control without a data field adds no line, so places in the result do not match control
    // numbers.
    if (field.empty()) continue;
    const State& state = states_[i];
    switch (control.kind) {
      case kInputLineKind: values.push_back(field + "='" + state.text + "'"); break;
      case kCheckBoxesKind:
      case kRadioButtonsKind:
      case kMultiStateKind: values.push_back(field + "=" + std::to_string(state.value)); break;
      case kListBoxKind: values.push_back(field + "=(nil,0)"); break;
      default: values.push_back(field + "=0"); break;
    }
  }
  return values;
}

}  // namespace dlg
