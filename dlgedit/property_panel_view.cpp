// The property panel's picture: a header naming what it shows, then the
// fields, or the bits, the choices or the items of the field being edited.
#include <algorithm>

#include "dlgedit/panel_look.h"
#include "dlgedit/property_panel.h"
#include "dlgedit/session_view.h"

namespace dlg {
namespace {

constexpr std::uint8_t kDiffersAttr = 0x08;  // dark grey: no common value
constexpr std::uint8_t kTypingAttr = 0x30;   // black on cyan: the value being typed
constexpr std::uint8_t kNoteAttr = 0x4E;     // yellow on red: why it was not set
constexpr std::string_view kDiffers = "(differs)";

// The line editor at (x, y) in `width` cells, its cursor in reverse video.
void DrawLine(LineEditor& line, int x, int y, int width, TermGrid& grid) {
  const LineEditor::Shown shown = line.Show(width);
  grid.Fill({x, y, x + width, y + 1}, U' ', kTypingAttr);
  grid.Text(x, y, shown.text, kTypingAttr, width);
  grid.Reverse(x + shown.cursorColumn, x + shown.cursorColumn + 1, y);
}

}  // namespace

void PropertyPanel::Draw(const CellRect& area, bool focused, TermGrid& grid) {
  area_ = area;
  switch (mode_) {
    case Mode::kFields:
    case Mode::kLine: DrawFields(area, focused, grid); break;
    case Mode::kFlags: DrawFlags(area, grid); break;
    case Mode::kChoices: DrawChoices(area, grid); break;
    case Mode::kItems:
    case Mode::kItemLine: DrawItems(area, grid); break;
  }
}

void PropertyPanel::DrawFields(const CellRect& area, bool focused, TermGrid& grid) {
  if (keepCurrent_) KeepInView(current_, first_);
  DrawPanelHeader(grid, area, header_, HiddenOf(first_, area.Height() - 1, rows_.size()));
  const int width = area.Width();
  // Names take what the longest needs ("defaultEventMask"), or half the panel.
  const int nameWidth = std::min(17, width / 2);
  for (int i = 0; i + 1 < area.Height(); ++i) {
    const std::size_t index = first_ + static_cast<std::size_t>(i);
    if (index >= rows_.size()) break;
    const Row& row = rows_[index];
    const int y = area.top + 1 + i;
    // A name too long for its column is cut, a blank kept before the value.
    std::string name = row.name.substr(0, static_cast<std::size_t>(nameWidth - 1));
    name.resize(static_cast<std::size_t>(nameWidth), ' ');
    grid.Text(area.left, y, name, kPanelAttr, nameWidth);
    const int valueX = area.left + nameWidth;
    if (mode_ == Mode::kLine && index == current_) {
      DrawLine(line_, valueX, y, width - nameWidth, grid);
      continue;
    }
    if (row.differs)
      grid.Text(valueX, y, kDiffers, kDiffersAttr, width - nameWidth);
    else
      grid.Text(valueX, y, row.value, kPanelAttr, width - nameWidth);
    if (focused && index == current_) grid.Reverse(area.left, area.right, y);
  }
  if (mode_ == Mode::kLine && current_ >= first_) {
    DrawTypingNote(area, area.top + 1 + static_cast<int>(current_ - first_), grid);
  }
}

// What was wrong with the value, or what a second Enter would do, on the
// rows below the one being typed (or above it near the bottom), where the
// eye is: wrapped whole, since the status line cuts it on a narrow screen.
void PropertyPanel::DrawTypingNote(const CellRect& area, int y, TermGrid& grid) const {
  if (typingNote_.empty()) return;
  const std::vector<std::string> lines = WrapText(typingNote_, area.Width() - 1);
  const int count = static_cast<int>(lines.size());
  int noteY = y + 1;
  if (noteY + count > area.bottom && y - count > area.top) noteY = y - count;
  for (const std::string& line : lines) {
    if (noteY >= area.bottom) break;
    if (noteY > area.top && noteY != y) {
      grid.Fill({area.left, noteY, area.right, noteY + 1}, U' ', kNoteAttr);
      grid.Text(area.left + 1, noteY, line, kNoteAttr, area.Width() - 1);
    }
    ++noteY;
  }
}

void PropertyPanel::DrawFlags(const CellRect& area, TermGrid& grid) {
  const std::string& name = rows_[current_].name;
  std::string header = name + ": values differ";
  if (commonNumber_) {
    header = name + " = " + std::to_string(*commonNumber_) + " ($" +
             Hex4(static_cast<std::uint16_t>(*commonNumber_)) + ")";
  }
  KeepInView(subRow_, subFirst_);
  // Bits the generated code has no name for are kept: shown, not offered.
  const std::uint16_t unnamed = UnnamedFlagBits(someBits_, *flags_);
  DrawPanelHeader(grid, area, header,
                  HiddenOf(subFirst_, area.Height() - 1, flags_->names.size() + (unnamed ? 1 : 0)));
  int y = area.top + 1;
  for (std::size_t i = subFirst_; i < flags_->names.size() && y < area.bottom; ++i, ++y) {
    const std::uint16_t bit = flags_->names[i].word;
    const std::string_view box = (setBits_ & bit) == bit  ? "[x] "
                                 : (someBits_ & bit) != 0 ? "[-] "
                                                          : "[ ] ";
    grid.Text(area.left + 1, y, std::string(box) + std::string(flags_->names[i].name), kPanelAttr,
              area.Width() - 1);
    if (i == subRow_) grid.Reverse(area.left, area.right, y);
  }
  if (unnamed != 0 && y < area.bottom) {
    grid.Text(area.left + 1, y, "other bits $" + Hex4(unnamed), kPanelAttr, area.Width() - 1);
  }
}

void PropertyPanel::DrawChoices(const CellRect& area, TermGrid& grid) {
  KeepInView(subRow_, subFirst_);
  DrawPanelHeader(grid, area, rows_[current_].name + ": choose",
                  HiddenOf(subFirst_, area.Height() - 1, choices_.size()));
  int y = area.top + 1;
  for (std::size_t i = subFirst_; i < choices_.size() && y < area.bottom; ++i, ++y) {
    const bool now = commonNumber_ == choices_[i].value;
    grid.Text(area.left + 1, y, std::string(now ? "(\u2022) " : "( ) ") + choices_[i].name,
              kPanelAttr, area.Width() - 1);
    if (i == subRow_) grid.Reverse(area.left, area.right, y);
  }
}

void PropertyPanel::DrawItems(const CellRect& area, TermGrid& grid) {
  KeepInView(subRow_, subFirst_);
  const std::size_t count = SubRows();
  DrawPanelHeader(grid, area, "items (" + std::to_string(itemTexts_.size()) + ")",
                  HiddenOf(subFirst_, area.Height() - 1, count));
  if (count == 0) {
    grid.Text(area.left + 1, area.top + 1, "no items: Ins adds one", kPanelAttr, area.Width() - 1);
    return;
  }
  const int numberWidth = static_cast<int>(std::to_string(count).size()) + 1;
  int y = area.top + 1;
  for (std::size_t row = subFirst_; row < count && y < area.bottom; ++row, ++y) {
    std::string number = std::to_string(row + 1);
    number.insert(0, static_cast<std::size_t>(numberWidth) - number.size(), ' ');
    grid.Text(area.left, y, number, kPanelAttr, numberWidth);
    const int x = area.left + numberWidth + 1;
    const int width = area.Width() - numberWidth - 1;
    if (mode_ == Mode::kItemLine && row == subRow_) {
      DrawLine(line_, x, y, width, grid);
      continue;
    }
    // A new item being typed pushes the ones after it down a row.
    const std::size_t text = newItem_ && mode_ == Mode::kItemLine && row > subRow_ ? row - 1 : row;
    if (text < itemTexts_.size()) {
      grid.Text(x, y, ShownText(itemTexts_[text]), kPanelAttr, width);
    }
    if (row == subRow_) grid.Reverse(area.left, area.right, y);
  }
  if (mode_ == Mode::kItemLine && subRow_ >= subFirst_) {
    DrawTypingNote(area, area.top + 1 + static_cast<int>(subRow_ - subFirst_), grid);
  }
}

}  // namespace dlg
