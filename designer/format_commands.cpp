/*
 * Lines up, centres, spaces and sizes the selected controls. ApplyFormat first asks FormatRefusal
 * whether enough controls are selected, then hands edge alignment and same width or height to the
 * Editor and works out the other commands on a copy of the bounds. Rebound writes that copy back
 * as one undo step. The copy stays in selection order throughout: entry k belongs to the k-th
 * selected control, entry 0 to the primary one.
 */
#include "designer/format_commands.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace dlg {
namespace {

constexpr FormatEntry kEntries[] = {
    {FormatCommand::kAlignLeft, "Align left edges"},
    {FormatCommand::kAlignRight, "Align right edges"},
    {FormatCommand::kAlignTop, "Align top edges"},
    {FormatCommand::kAlignBottom, "Align bottom edges"},
    {FormatCommand::kAlignCentresAcross, "Align centres across"},
    {FormatCommand::kAlignCentresDown, "Align centres down"},
    {FormatCommand::kCentreAcross, "Centre in dialog across"},
    {FormatCommand::kCentreDown, "Centre in dialog down"},
    {FormatCommand::kSpaceAcross, "Space evenly across"},
    {FormatCommand::kSpaceDown, "Space evenly down"},
    {FormatCommand::kSameWidth, "Same width"},
    {FormatCommand::kSameHeight, "Same height"},
    {FormatCommand::kSameSize, "Same size"},
};

// The least number of selected controls: centring works on one, spacing needs one between two
// outer ones, the rest need a model and a follower. FormatRefusal picks its message by this number
// too.
std::size_t Needed(FormatCommand command) {
  switch (command) {
    case FormatCommand::kCentreAcross:
    case FormatCommand::kCentreDown: return 1;
    case FormatCommand::kSpaceAcross:
    case FormatCommand::kSpaceDown: return 3;
    default: return 2;
  }
}

// The new bounds of each selected control, by selection order; one undo
// step for all of them.
bool Rebound(Editor& editor, const std::vector<CellRect>& wanted) {
  const std::vector<std::size_t>& controls = editor.Selected().controls;
  editor.BeginGroup();
  bool changed = false;
  for (std::size_t k = 0; k < controls.size(); ++k) {
    // SetBounds stands left of the || so that it runs for each control; the other way round, the
    // first change would skip the rest.
    changed = editor.SetBounds(controls[k], wanted[k]) || changed;
  }
  editor.EndGroup();
  return changed;
}

// Twice the middle, so that an odd and an even extent compare exactly.
int DoubleMiddle(int low, int high) { return low + high; }

// Equal gaps between the controls, in order along one axis, the first and
// the last staying where they are; what does not divide evenly goes to the
// first gaps.
void SpaceEvenly(std::vector<CellRect>& bounds, bool across) {
  auto low = [across](const CellRect& b) { return across ? b.left : b.top; };
  auto high = [across](const CellRect& b) { return across ? b.right : b.bottom; };
  std::vector<std::size_t> order(bounds.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts indices, not the bounds, because Rebound matches bounds to controls by position.
  // Controls that start at the same cell keep their selection order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return low(bounds[a]) < low(bounds[b]); });
  const CellRect& first = bounds[order.front()];
  int end = high(first);
  // The furthest edge need not belong to the control that starts last, so all of them are looked
  // at.
  for (std::size_t k : order) end = std::max(end, high(bounds[k]));
  int extents = 0;
  for (std::size_t k : order) extents += high(bounds[k]) - low(bounds[k]);
  // At least 2, as ApplyFormat refuses to space fewer than three controls; one control alone would
  // make the division below divide by zero.
  const int gaps = static_cast<int>(order.size()) - 1;
  const int room = end - low(first) - extents;
  // A negative room (they overlap) rounds towards minus infinity.
  const int gap = room >= 0 ? room / gaps : -((-room + gaps - 1) / gaps);
  // Rounding down keeps this between 0 and gaps - 1, to be handed out a cell at a time. Room 7
  // over 3 gaps gives gaps of 3, 2, 2; room -7 gives gap -3 and extra 2, so -2, -2, -3.
  int extra = room - gap * gaps;
  int at = low(first);
  for (std::size_t i = 0; i < order.size(); ++i) {
    CellRect& b = bounds[order[i]];
    const int by = at - low(b);
    b = across ? b.Shifted(by, 0) : b.Shifted(0, by);
    // Reads the edge after the shift, since b refers to the entry just moved.
    at = high(b) + gap + (extra > 0 ? 1 : 0);
    if (extra > 0) --extra;
  }
}

}  // namespace

std::span<const FormatEntry> FormatCommands() { return kEntries; }

// Leaves one cell of frame on each side: a dialog 40 wide has its interior from 1 up to, not
// including, 39. The max makes the interior of a tiny dialog empty instead of negative.
CellRect InteriorOf(const ScriptItem& dialog) {
  const CellRect frame = BoundsOf(dialog);
  return {1, 1, std::max(1, frame.Width() - 1), std::max(1, frame.Height() - 1)};
}

std::optional<std::string_view> FormatRefusal(const Editor& editor, FormatCommand command) {
  const std::size_t count = editor.Selected().controls.size();
  if (count >= Needed(command)) return std::nullopt;
  switch (Needed(command)) {
    case 1: return "Select the controls to centre.";
    case 3: return "Select three or more controls to space.";
    default: return "Select two or more controls; the first picked is the model.";
  }
}

bool ApplyFormat(Editor& editor, FormatCommand command) {
  // Past this check at least one control is selected, which bounds.front() below depends on.
  if (FormatRefusal(editor, command)) return false;
  switch (command) {
    case FormatCommand::kAlignLeft: return editor.Align(Edge::kLeft);
    case FormatCommand::kAlignRight: return editor.Align(Edge::kRight);
    case FormatCommand::kAlignTop: return editor.Align(Edge::kTop);
    case FormatCommand::kAlignBottom: return editor.Align(Edge::kBottom);
    case FormatCommand::kSameWidth: return editor.SameWidth();
    case FormatCommand::kSameHeight: return editor.SameHeight();
    default: break;
  }
  const Document& document = editor.Doc();
  const Selection& selected = editor.Selected();
  std::vector<CellRect> bounds;
  for (std::size_t index : selected.controls) bounds.push_back(BoundsOf(document.Control(index)));
  const CellRect primary = bounds.front();
  CellRect box = primary;
  for (const CellRect& b : bounds) box = box.Union(b);
  const CellRect interior = InteriorOf(document.Dialog());
  switch (command) {
    case FormatCommand::kAlignCentresAcross:
      for (CellRect& b : bounds) {
        // With the primary at 10 to 20 and a control at 0 to 5, (30 - 5) / 2 moves it by 12; an
        // odd difference leaves it half a cell short. The primary's own shift is 0.
        b = b.Shifted(
            (DoubleMiddle(primary.left, primary.right) - DoubleMiddle(b.left, b.right)) / 2, 0);
      }
      break;
    case FormatCommand::kAlignCentresDown:
      for (CellRect& b : bounds) {
        b = b.Shifted(
            0, (DoubleMiddle(primary.top, primary.bottom) - DoubleMiddle(b.top, b.bottom)) / 2);
      }
      break;
    case FormatCommand::kCentreAcross: {
      // One shift for the whole box keeps the controls' places relative to each other. An interior
      // of 1 to 39 and a box of 5 to 15 give 1 + 14 - 5 = 10.
      const int by = interior.left + (interior.Width() - box.Width()) / 2 - box.left;
      for (CellRect& b : bounds) b = b.Shifted(by, 0);
      break;
    }
    case FormatCommand::kCentreDown: {
      const int by = interior.top + (interior.Height() - box.Height()) / 2 - box.top;
      for (CellRect& b : bounds) b = b.Shifted(0, by);
      break;
    }
    case FormatCommand::kSpaceAcross:
    case FormatCommand::kSpaceDown:
      SpaceEvenly(bounds, command == FormatCommand::kSpaceAcross);
      break;
    case FormatCommand::kSameSize:
      // Top left corners stay put, and the primary gets its own size again.
      for (CellRect& b : bounds) {
        b.right = b.left + primary.Width();
        b.bottom = b.top + primary.Height();
      }
      break;
    default: return false;
  }
  return Rebound(editor, bounds);
}

}  // namespace dlg
