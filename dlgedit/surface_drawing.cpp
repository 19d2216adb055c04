// The design surface as the session shows it. What the drawing library
// leaves out (a control beyond the dialog's interior) is drawn here where it
// lies; marks of the session (handles, tab-order badges, links, the lasso)
// go beside the controls and never over their text.
#include <algorithm>
#include <optional>

#include "common/text_case.h"
#include "designer/format_commands.h"
#include "dlgedit/session_view.h"
#include "screen/dialog_drawing.h"

namespace dlg {
namespace {

constexpr std::uint8_t kHandleAttr = 0x4F;   // white on red
constexpr std::uint8_t kPrimaryAttr = 0x4E;  // yellow on red: the primary control's
constexpr std::uint8_t kOutsideAttr = 0x08;  // dark grey: the screen beyond the text mode
constexpr std::uint8_t kBadgeAttr = 0x1E;    // yellow on blue
constexpr std::uint8_t kLinkAttr = 0x0E;     // yellow
constexpr std::uint8_t kLassoAttr = 0x0F;    // white

constexpr char32_t kHandle = U'\u25A0';
constexpr char32_t kOtherHandle = U'+';

CellRect OnScreen(const ScriptItem& dialog, const ScriptItem& control) {
  return BoundsOf(control).Shifted(dialog.left, dialog.top);
}

// A glyph that carries something to read (a letter, a digit, a mark), as
// against a blank, a frame line or a shade.
bool IsText(char32_t glyph) {
  if (glyph == U' ' || glyph == U'\u2591') return false;
  return glyph < 0x2500 || glyph > 0x259F;
}

// Puts marks on the surface, in screen cells.
class SurfaceMarks {
 public:
  SurfaceMarks(const SessionView& view, const CellRect& area, TermGrid& grid)
      : view_(view), area_(area), grid_(grid) {}

  std::optional<std::pair<int, int>> Cell(int sx, int sy) const {
    const int x = area_.left + sx - view_.surfaceX;
    const int y = area_.top + sy - view_.surfaceY;
    if (!area_.Contains(x, y)) return std::nullopt;
    return std::pair{x, y};
  }
  // The cells of the screen the surface shows.
  CellRect Shown() const {
    return {view_.surfaceX, view_.surfaceY, view_.surfaceX + area_.Width(),
            view_.surfaceY + area_.Height()};
  }
  bool HoldsText(int sx, int sy) const {
    const auto at = Cell(sx, sy);
    return at && IsText(grid_.At(at->first, at->second).glyph);
  }
  // A mark where the cell is free; over a control's text only its colour
  // shows.
  void Mark(int sx, int sy, char32_t glyph, std::uint8_t attr, std::uint8_t style) {
    const auto at = Cell(sx, sy);
    if (!at) return;
    TermCell& cell = grid_.At(at->first, at->second);
    if (IsText(cell.glyph)) {
      cell.attr = attr;
      cell.style |= style;
    } else {
      grid_.Put(at->first, at->second, glyph, attr, style);
    }
  }
  // Writes over whatever is there.
  void Put(int sx, int sy, char32_t glyph, std::uint8_t attr, std::uint8_t style = kPlainCell) {
    if (const auto at = Cell(sx, sy)) grid_.Put(at->first, at->second, glyph, attr, style);
  }
  void Style(int sx, int sy, std::uint8_t style) {
    if (const auto at = Cell(sx, sy)) grid_.At(at->first, at->second).style |= style;
  }
  std::uint8_t AttrAt(int sx, int sy) const {
    const auto at = Cell(sx, sy);
    return at ? grid_.At(at->first, at->second).attr : 0;
  }
  char32_t Glyph(int sx, int sy) const {
    const auto at = Cell(sx, sy);
    return at ? grid_.At(at->first, at->second).glyph : U' ';
  }
  void SetGlyph(int sx, int sy, char32_t glyph) {
    if (const auto at = Cell(sx, sy)) grid_.At(at->first, at->second).glyph = glyph;
  }

 private:
  const SessionView& view_;
  const CellRect& area_;
  TermGrid& grid_;
};

bool InsideInterior(const ScriptItem& dialog, const ScriptItem& control) {
  return InteriorOf(dialog).Contains(BoundsOf(control));
}

// The controls the dialog does not show (they lie beyond its interior),
// drawn by themselves where they lie, over the frame and the screen round
// them, in creation order; one layer the size of the surface takes them
// all, so that only what can be seen is drawn.
void DrawOutside(const ScriptItem& dialog, const std::vector<const ScriptItem*>& outside,
                 const DialogColours& colours, const SessionView& view, const CellRect& area,
                 TermGrid& grid) {
  if (outside.empty()) return;
  ScreenGrid layer(std::clamp(area.Width(), 1, kScreenSideMax),
                   std::clamp(area.Height(), 1, kScreenSideMax));
  constexpr char32_t kUntouched = 0;
  for (int y = 0; y < layer.Rows(); ++y) {
    for (int x = 0; x < layer.Columns(); ++x) layer.At(x, y).glyph = kUntouched;
  }
  for (const ScriptItem* control : outside) {
    const CellRect at = OnScreen(dialog, *control);
    const CellRect inLayer = at.Shifted(-view.surfaceX, -view.surfaceY);
    const CellRect clip = inLayer.Intersect(layer.Whole());
    if (clip.Empty()) continue;
    ViewPainter painter(layer, inLayer.left, inLayer.top, clip);
    DrawControl(*control, colours, painter);
  }
  for (int y = 0; y < layer.Rows(); ++y) {
    for (int x = 0; x < layer.Columns(); ++x) {
      const Cell& cell = layer.At(x, y);
      if (cell.glyph != kUntouched) grid.Put(area.left + x, area.top + y, cell.glyph, cell.attr);
    }
  }
}

// Without colours an input line, a memo and a list box would be blanks:
// their blank cells get a fill; hot-key letters, known by their colour, are
// underlined.
void MarkWithoutColour(const ScriptItem& dialog, const ScriptItem& control,
                       const DialogColours& colours, SurfaceMarks& marks) {
  const CellRect at = OnScreen(dialog, control);
  char32_t fill = 0;
  std::uint8_t hot = 0;
  std::uint8_t otherHot = 0;
  switch (control.kind) {
    case kInputLineKind: fill = U'_'; break;
    case kMemoKind:
    case kListBoxKind: fill = U'\u2591'; break;
    case kLabelKind: hot = colours.labelHotKey; break;
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind: hot = colours.clusterHotKey; break;
    case kButtonKind:
      hot = Attr(Foreground(colours.buttonHotKey), Background(colours.button));
      otherHot = Attr(Foreground(colours.buttonHotKey), Background(colours.defaultButton));
      break;
    default: return;
  }
  const CellRect shown = at.Intersect(marks.Shown());
  for (int sy = shown.top; sy < shown.bottom; ++sy) {
    for (int sx = shown.left; sx < shown.right; ++sx) {
      if (fill != 0) {
        if (marks.Glyph(sx, sy) == U' ') marks.SetGlyph(sx, sy, fill);
        continue;
      }
      const std::uint8_t attr = marks.AttrAt(sx, sy);
      if (attr == hot || (otherHot != 0 && attr == otherHot)) {
        marks.Style(sx, sy, kUnderlineCell | kBoldCell);
      }
    }
  }
}

// The handles of a selected item, one outside each corner; the primary
// control's are solid, the others' plain crosses.
void DrawHandles(const CellRect& bounds, bool primary, SurfaceMarks& marks) {
  for (const auto& [sx, sy] :
       {std::pair{bounds.left - 1, bounds.top - 1}, std::pair{bounds.right, bounds.top - 1},
        std::pair{bounds.left - 1, bounds.bottom}, std::pair{bounds.right, bounds.bottom}}) {
    marks.Mark(sx, sy, primary ? kHandle : kOtherHandle, primary ? kPrimaryAttr : kHandleAttr,
               kReverseCell);
  }
}

// A tab-order number in a badge beside the control: before its first row
// where those cells are free, else after it, else above it.
void DrawBadge(const CellRect& bounds, std::size_t number, SurfaceMarks& marks) {
  const std::string text = std::to_string(number);
  const int length = static_cast<int>(text.size());
  auto free = [&](int sx, int sy) {
    for (int k = 0; k < length; ++k) {
      if (marks.HoldsText(sx + k, sy)) return false;
    }
    return true;
  };
  int sx = bounds.left - length;
  int sy = bounds.top;
  if (!free(sx, sy)) {
    if (free(bounds.right, bounds.top)) {
      sx = bounds.right;
    } else if (free(bounds.left, bounds.top - 1)) {
      sx = bounds.left;
      sy = bounds.top - 1;
    }
  }
  for (int k = 0; k < length; ++k) {
    marks.Put(sx + k, sy, static_cast<char32_t>(text[static_cast<std::size_t>(k)]), kBadgeAttr,
              kReverseCell | kBoldCell);
  }
}

std::string_view LinkOf(const ScriptItem& control) {
  switch (control.kind) {
    case kLabelKind: return control.As<LabelFields>().linkName.View();
    case kHistoryKind: return control.As<HistoryFields>().linkName.View();
    case kListBoxKind: return control.As<ListBoxFields>().scrollBarName.View();
    default: return {};
  }
}

// Link mode: a dotted path from each label, history and list box to the
// control it names, along the row after the linking control's end, then
// the column to the named control's nearer side.
void DrawLinks(const std::vector<const ScriptItem*>& controls, const std::vector<CellRect>& bounds,
               SurfaceMarks& marks) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const std::string_view name = LinkOf(*controls[i]);
    if (name.empty()) continue;
    std::size_t target = controls.size();
    for (std::size_t k = 0; k < controls.size(); ++k) {
      if (k != i && EqualIgnoringCase(controls[k]->varName.View(), name)) target = k;
    }
    if (target == controls.size()) continue;
    const CellRect& from = bounds[i];
    const CellRect& to = bounds[target];
    const int row = from.top;
    // The named control's column nearest the linking one's end.
    const int column = std::clamp(from.right, to.left, std::max(to.left, to.right - 1));
    auto dot = [&](int sx, int sy) {
      if (!marks.HoldsText(sx, sy) && !to.Contains(sx, sy)) marks.Put(sx, sy, U'\u00B7', kLinkAttr);
    };
    // Along the row, unless that column is the linking control's own.
    if (column >= from.right) {
      for (int sx = from.right; sx <= column; ++sx) dot(sx, row);
    } else if (column < from.left) {
      for (int sx = column; sx < from.left; ++sx) dot(sx, row);
    }
    if (to.Contains(column, row)) {
      // The arrow's head on the named control's first cell that way.
      marks.Mark(column, row, column >= from.right ? U'\u25BA' : U'\u25C4', kLinkAttr, kBoldCell);
    } else if (row < to.top) {
      for (int sy = row + 1; sy < to.top - 1; ++sy) dot(column, sy);
      marks.Mark(column, to.top - 1, U'\u25BC', kLinkAttr, kBoldCell);
    } else {
      for (int sy = to.bottom + 1; sy < row; ++sy) dot(column, sy);
      marks.Mark(column, to.bottom, U'\u25B2', kLinkAttr, kBoldCell);
    }
  }
}

void DrawLasso(const SessionView& view, SurfaceMarks& marks) {
  const int left = view.lassoLeft;
  const int top = view.lassoTop;
  const int right = view.lassoRight - 1;
  const int bottom = view.lassoBottom - 1;
  for (int sx = left; sx <= right; ++sx) {
    for (const int sy : {top, bottom}) marks.Put(sx, sy, U'\u2500', kLassoAttr);
  }
  for (int sy = top; sy <= bottom; ++sy) {
    for (const int sx : {left, right}) marks.Put(sx, sy, U'\u2502', kLassoAttr);
  }
  marks.Put(left, top, U'\u250C', kLassoAttr);
  marks.Put(right, top, U'\u2510', kLassoAttr);
  marks.Put(left, bottom, U'\u2514', kLassoAttr);
  marks.Put(right, bottom, U'\u2518', kLassoAttr);
}

}  // namespace

void DrawSurface(const Document& document, const SessionView& view, const CellRect& area,
                 TermGrid& grid) {
  // The document's items are drawn where they are: no script is made of
  // them for a redraw.
  const ScriptItem& dialog = document.Dialog();
  const DialogColours& colours = ColoursForPalette(dialog.As<DialogFields>().palette);
  std::vector<CellRect> bounds;
  std::vector<const ScriptItem*> controls;
  bounds.reserve(document.Size());
  controls.reserve(document.Size());
  std::vector<const ScriptItem*> outside;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    const ScriptItem& control = document.Control(i);
    bounds.push_back(OnScreen(dialog, control));
    controls.push_back(&control);
    if (!InsideInterior(dialog, control)) outside.push_back(&control);
  }
  ScreenGrid screen(SurfaceColumns(dialog), SurfaceRows(dialog));
  // Only the cells the area shows are needed from the screen.
  const CellRect shown{view.surfaceX, view.surfaceY, view.surfaceX + area.Width(),
                       view.surfaceY + area.Height()};
  DrawDialogScreen(dialog, controls, shown, screen);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const int sx = view.surfaceX + x - area.left;
      const int sy = view.surfaceY + y - area.top;
      if (sx < 0 || sy < 0 || sx >= screen.Columns() || sy >= screen.Rows()) {
        grid.Put(x, y, U'\u2591', kOutsideAttr);
        continue;
      }
      const Cell& cell = screen.At(sx, sy);
      grid.Put(x, y, cell.glyph, cell.attr);
    }
  }
  SurfaceMarks marks(view, area, grid);
  DrawOutside(dialog, outside, colours, view, area, grid);
  // The mark that a control lies outside, in the cell before its first row.
  for (const ScriptItem* control : outside) {
    const CellRect at = OnScreen(dialog, *control);
    marks.Mark(at.left - 1, at.top, U'!', kPrimaryAttr, kBoldCell);
  }
  if (view.monochrome) {
    for (const ScriptItem* control : controls) MarkWithoutColour(dialog, *control, colours, marks);
  }
  // A selected control shows in reverse video, with its handles beside it
  // for the mouse to resize it by; the dialog shows only its handles. A
  // trial shows the dialog as its user meets it: no selection at all.
  static const Selection kNoSelection;
  const Selection& selection = view.mode == EditMode::kTry ? kNoSelection : view.selection;
  if (selection.IsDialog()) {
    DrawHandles(BoundsOf(dialog), true, marks);
  }
  for (const std::size_t index : selection.controls) {
    if (index >= bounds.size()) continue;
    const CellRect& b = bounds[index];
    // The rows of it the surface shows.
    const int first = std::max(b.top, view.surfaceY);
    const int end = std::min(b.bottom, view.surfaceY + area.Height());
    for (int sy = first; sy < end; ++sy) {
      const int y = area.top + sy - view.surfaceY;
      grid.Reverse(std::max(area.left, area.left + b.left - view.surfaceX),
                   std::min(area.right, area.left + b.right - view.surfaceX), y);
    }
  }
  for (const std::size_t index : selection.controls) {
    if (index < bounds.size()) DrawHandles(bounds[index], index == selection.Primary(), marks);
  }
  // The cursor Tab moves while the selection is kept: pointers either side.
  if (view.keeping && view.cursor < bounds.size()) {
    const CellRect& b = bounds[view.cursor];
    marks.Mark(b.left - 1, b.top, U'\u25BA', kBadgeAttr, kBoldCell);
    marks.Mark(b.right, b.top, U'\u25C4', kBadgeAttr, kBoldCell);
  }
  if (view.mode == EditMode::kTabOrder) {
    for (std::size_t i = 0; i < bounds.size(); ++i) DrawBadge(bounds[i], i + 1, marks);
  }
  if (view.mode == EditMode::kLinks) DrawLinks(controls, bounds, marks);
  if (view.lasso) DrawLasso(view, marks);
}

std::string PlaceText(const Document& document, const Selection& selection) {
  auto place = [](const CellRect& b) {
    return "at " + std::to_string(b.left) + "," + std::to_string(b.top) + " size " +
           std::to_string(b.Width()) + "x" + std::to_string(b.Height());
  };
  const ScriptItem& dialog = document.Dialog();
  if (selection.IsDialog()) {
    return "dialog " + place(BoundsOf(dialog));
  }
  CellRect box = BoundsOf(document.Control(selection.controls.front()));
  for (std::size_t index : selection.controls) {
    box = box.Union(BoundsOf(document.Control(index)));
  }
  const std::string where = place(box);
  if (selection.controls.size() == 1) return where;
  return std::to_string(selection.controls.size()) + " controls " + where;
}

}  // namespace dlg
