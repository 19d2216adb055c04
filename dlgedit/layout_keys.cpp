/*
 * Turns arrow actions into moves and resizes of the selection, with a typed count, a jump to the
 * next edge and a size mode as modifiers. LayoutKeys::Handle keeps those modifiers between keys;
 * an arrow uses up the count and the jump, while size mode stays on. EdgeDistance measures the
 * jump, and Step hands the signed distance to the Editor.
 */
#include "dlgedit/layout_keys.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "designer/format_commands.h"
#include "screen/screen_grid.h"

namespace dlg {
namespace {

// The largest count taken: more columns than any dialog has.
constexpr int kCountMax = 999;

struct Arrow {
  Direction direction;
  int cells;  // 1, or the bigger step
  bool resize;
};

// An empty result means the action is no arrow, which Handle uses to pass it back to its caller.
std::optional<Arrow> ArrowOf(EditAction action) {
  switch (action) {
    case EditAction::kMoveLeft: return Arrow{Direction::kLeft, 1, false};
    case EditAction::kMoveRight: return Arrow{Direction::kRight, 1, false};
    case EditAction::kMoveUp: return Arrow{Direction::kUp, 1, false};
    case EditAction::kMoveDown: return Arrow{Direction::kDown, 1, false};
    case EditAction::kGrowLeft: return Arrow{Direction::kLeft, 1, true};
    case EditAction::kGrowRight: return Arrow{Direction::kRight, 1, true};
    case EditAction::kGrowUp: return Arrow{Direction::kUp, 1, true};
    case EditAction::kGrowDown: return Arrow{Direction::kDown, 1, true};
    case EditAction::kStepLeft: return Arrow{Direction::kLeft, kBigStep, false};
    case EditAction::kStepRight: return Arrow{Direction::kRight, kBigStep, false};
    case EditAction::kStepUp: return Arrow{Direction::kUp, kBigStep, false};
    case EditAction::kStepDown: return Arrow{Direction::kDown, kBigStep, false};
    default: return std::nullopt;
  }
}

bool Across(Direction d) { return d == Direction::kLeft || d == Direction::kRight; }
bool Forward(Direction d) { return d == Direction::kRight || d == Direction::kDown; }

}  // namespace

// Gives the smallest distance above zero that brings a side of the selection to an edge. With a
// box from 4 to 10 and edges at 0, 6 and 15, a move right gives 2 (4 to 6), a resize right gives 5
// (10 to 15), and a resize left gives 4 (10 to 6).
std::optional<int> EdgeDistance(const Document& document, const Selection& selection,
                                Direction direction, bool resize) {
  const bool across = Across(direction);
  std::vector<int> edges;
  CellRect box;
  if (selection.IsDialog()) {
    box = BoundsOf(document.Dialog());
    edges = {0, across ? kScreenColumns : kScreenRows};
  } else {
    // The union below starts from the first control, so the selection must hold at least one here.
    box = BoundsOf(document.Control(selection.controls.front()));
    for (std::size_t index : selection.controls) box = box.Union(BoundsOf(document.Control(index)));
    const CellRect interior = InteriorOf(document.Dialog());
    edges = across ? std::vector<int>{interior.left, interior.right}
                   : std::vector<int>{interior.top, interior.bottom};
    for (std::size_t i = 0; i < document.Size(); ++i) {
      // The selection's own edges travel with it and are no targets.
      if (selection.Contains(i)) continue;
      const ScriptItem& c = document.Control(i);
      edges.push_back(across ? c.left : c.top);
      edges.push_back(across ? c.right : c.bottom);
    }
  }
  const int low = across ? box.left : box.top;
  const int high = across ? box.right : box.bottom;
  // A resize moves the far side only; a move may bring either side to an edge.
  std::vector<int> sides = {high};
  if (!resize) sides.push_back(low);
  const bool forward = Forward(direction);
  int best = std::numeric_limits<int>::max();
  for (const int side : sides) {
    for (const int edge : edges) {
      // Positive only for edges ahead; zero is left out, so pressing again from an edge goes on to
      // the next one.
      const int distance = forward ? edge - side : side - edge;
      // A resize never takes the item down to nothing.
      if (distance <= 0 || (resize && !forward && high - distance <= low)) continue;
      best = std::min(best, distance);
    }
  }
  if (best == std::numeric_limits<int>::max()) return std::nullopt;
  return best;
}

bool LayoutKeys::Handle(EditAction action, const Key& key, Editor& editor, std::string& status) {
  if (action == EditAction::kCount) {
    // Digits build a decimal number: 1 then 2 gives 12. The cap also keeps the product small
    // however many digits follow: 123 then 4 gives 999.
    count_ = std::min(kCountMax, count_ * 10 + static_cast<int>(key.character - U'0'));
    status = "Count " + std::to_string(count_) + ": an arrow " + (sizeMode_ ? "resizes" : "moves") +
             " by that many cells.";
    return true;
  }
  if (action == EditAction::kSnap) {
    snap_ = true;
    count_ = 0;
    status = "An arrow: to the next edge of a control or of the frame.";
    return true;
  }
  // A pending count survives the toggle, so 5, F8 and Right resize by five.
  if (action == EditAction::kSizeMode) {
    sizeMode_ = !sizeMode_;
    status = sizeMode_ ? "Size mode: the arrows resize; F8 or Esc ends." : "";
    return true;
  }
  const std::optional<Arrow> arrow = ArrowOf(action);
  if (!arrow) {
    // Any other action drops the pending count and jump, so that they cannot surprise a later
    // arrow.
    count_ = 0;
    snap_ = false;
    return false;
  }
  // A count replaces the arrow's own step and does not multiply it: 12 with Ctrl+Left is 12
  // columns. A count of 0 leaves the step as it is.
  int cells = count_ > 0 ? count_ : arrow->cells;
  const bool resize = arrow->resize || sizeMode_;
  if (snap_) {
    const std::optional<int> distance =
        EdgeDistance(editor.Doc(), editor.Selected(), arrow->direction, resize);
    if (!distance) status = "No edge that way.";
    cells = distance.value_or(0);
  }
  count_ = 0;
  snap_ = false;
  if (cells > 0) Step(arrow->direction, cells, resize, editor, status);
  return true;
}

void LayoutKeys::Step(Direction direction, int cells, bool resize, Editor& editor,
                      std::string& status) {
  // One of dx and dy is always zero: three cells up is (0, -3). In a resize a negative value makes
  // the selection smaller.
  const int sign = Forward(direction) ? 1 : -1;
  const int dx = Across(direction) ? sign * cells : 0;
  const int dy = Across(direction) ? 0 : sign * cells;
  const bool done = resize ? editor.ResizeSelected(dx, dy) : editor.MoveSelected(dx, dy);
  if (!done && resize) status = "Every item keeps at least one cell each way.";
}

}  // namespace dlg
