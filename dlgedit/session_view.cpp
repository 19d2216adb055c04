#include "dlgedit/session_view.h"

#include <algorithm>
#include <optional>

#include "designer/control_defaults.h"
#include "designer/document.h"
#include "dlgedit/key_table.h"
#include "dlgedit/panel_layout.h"
#include "screen/dialog_drawing.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

constexpr std::uint8_t kBarAttr = 0x70;      // black on light grey
constexpr std::uint8_t kPanelAttr = 0x07;    // light grey on black
constexpr std::uint8_t kHeaderAttr = 0x1F;   // white on blue
constexpr std::uint8_t kHandleAttr = 0x4F;   // white on red
constexpr std::uint8_t kProblemAttr = 0x0E;  // yellow on black
constexpr std::uint8_t kOutsideAttr = 0x08;  // dark grey: the screen beyond the text mode

CellRect BoundsOnScreen(const ScriptItem& dialog, const ScriptItem& item, bool isDialog) {
  if (isDialog) return {item.left, item.top, item.right, item.bottom};
  return {dialog.left + item.left, dialog.top + item.top, dialog.left + item.right,
          dialog.top + item.bottom};
}

std::string Fit(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return text;
}

// `item`: a control's index or kDialogIndex.
bool Selected(const SessionView& view, std::size_t item) {
  return item == kDialogIndex ? view.selection.IsDialog() : view.selection.Contains(item);
}

// The object list's row of an item: the dialog first, then the controls.
std::size_t RowOf(std::size_t item) { return item == kDialogIndex ? 0 : item + 1; }


// A panel's frame line: its name on the header colour across the width.
void Header(TermGrid& grid, const CellRect& area, std::string_view text) {
  grid.Fill(area.left, area.top, area.right, area.top + 1, U' ', kHeaderAttr);
  grid.Text(area.left + 1, area.top, text, kHeaderAttr, area.Width() - 1);
}

}  // namespace

int FirstShown(std::size_t current, std::size_t count, int rows) {
  if (rows <= 0 || count <= static_cast<std::size_t>(rows)) return 0;
  const int wanted = static_cast<int>(current) - rows / 2;
  return std::clamp(wanted, 0, static_cast<int>(count) - rows);
}

namespace {

void DrawSurface(const LoadedScript& script, const SessionView& view, const CellRect& area,
                 TermGrid& grid) {
  ScreenGrid screen(SurfaceColumns(script), SurfaceRows(script));
  DrawDialogScreen(script, screen);
  const ScriptItem& dialog = script.dialogItem;
  std::vector<CellRect> selected;
  std::vector<CellRect> controls;
  std::size_t index = 0;
  for (const ScriptItem& control : script.controlItems) {
    const CellRect bounds = BoundsOnScreen(dialog, control, false);
    controls.push_back(bounds);
    if (Selected(view, index++)) selected.push_back(bounds);
  }
  const bool dialogSelected = view.selection.IsDialog() && view.mode != EditMode::kTry;
  if (dialogSelected) selected.push_back(BoundsOnScreen(dialog, dialog, true));
  if (view.mode == EditMode::kTry) selected.clear();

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
  auto toGrid = [&](int sx, int sy, char32_t glyph, std::uint8_t attr, std::uint8_t style) {
    const int x = area.left + sx - view.surfaceX;
    const int y = area.top + sy - view.surfaceY;
    if (area.Contains(x, y)) grid.Put(x, y, glyph, attr, style);
  };
  // A selected control shows in reverse video, and a handle sits outside
  // each of its corners, for the mouse to resize it by.
  for (const CellRect& bounds : selected) {
    const bool wholeDialog = dialogSelected && &bounds == &selected.back();
    if (!wholeDialog) {
      for (int sy = bounds.top; sy < bounds.bottom; ++sy) {
        const int y = area.top + sy - view.surfaceY;
        grid.Reverse(std::max(area.left, area.left + bounds.left - view.surfaceX),
                     std::min(area.right, area.left + bounds.right - view.surfaceX), y);
      }
    }
    for (const auto& [sx, sy] : {std::pair{bounds.left - 1, bounds.top - 1},
                                 std::pair{bounds.right, bounds.top - 1},
                                 std::pair{bounds.left - 1, bounds.bottom},
                                 std::pair{bounds.right, bounds.bottom}}) {
      toGrid(sx, sy, U'\u25A0', kHandleAttr, kReverseCell);
    }
  }
  if (view.mode == EditMode::kTabOrder) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const std::string number = std::to_string(i + 1);
      for (std::size_t k = 0; k < number.size(); ++k) {
        toGrid(controls[i].left + static_cast<int>(k), controls[i].top,
               static_cast<char32_t>(number[k]), kHandleAttr, kReverseCell | kBoldCell);
      }
    }
  }
}

void DrawObjects(const Document& document, const SessionView& view, const CellRect& area,
                 TermGrid& grid) {
  Header(grid, area, "Objects");
  const int rows = area.Height() - 1;
  const std::size_t count = document.Size() + 1;
  const std::size_t current =
      view.selection.IsDialog() ? 0 : RowOf(view.selection.controls.back());
  const int first = FirstShown(current, count, rows);
  for (int shown = 0; shown < rows && first + shown < static_cast<int>(count); ++shown) {
    const std::size_t row = static_cast<std::size_t>(first + shown);
    const std::size_t item = row == 0 ? kDialogIndex : row - 1;
    const ScriptItem& entry = document.Item(item);
    const int y = area.top + 1 + shown;
    std::string number = item == kDialogIndex ? "" : std::to_string(row);
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, ' ');
    std::string kind(KindName(entry.kind));
    kind.resize(13, ' ');
    const std::string text = number + " " + kind + " " + std::string(entry.varName.View());
    grid.Text(area.left, y, Fit(text, static_cast<std::size_t>(area.Width())), kPanelAttr);
    if (Selected(view, item)) grid.Reverse(area.left, area.right, y);
  }
}

void DrawWidgetBox(const SessionView& view, const CellRect& area, TermGrid& grid) {
  Header(grid, area, "Add a control");
  const auto& names = WidgetNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int y = area.top + 1 + static_cast<int>(i);
    if (y >= area.bottom) break;
    grid.Text(area.left + 1, y, names[i], kPanelAttr, area.Width() - 1);
    if (i == view.widgetRow) grid.Reverse(area.left, area.right, y);
  }
}

void DrawProblems(const SessionView& view, const CellRect& area, TermGrid& grid) {
  const std::vector<Problem>& problems = *view.problems;
  Header(grid, area,
         problems.empty() ? "Problems: none"
                          : "Problems (" + std::to_string(problems.size()) + ")");
  const int rows = area.Height() - 1;
  const int first = FirstShown(view.problemRow, problems.size(), rows);
  for (int i = 0; i < rows && first + i < static_cast<int>(problems.size()); ++i) {
    const std::size_t index = static_cast<std::size_t>(first + i);
    const Problem& problem = problems[index];
    const int y = area.top + 1 + i;
    grid.Text(area.left, y, problem.text,
              kProblemAttr, area.Width());
    if (view.focus == Focus::kProblems && index == view.problemRow) {
      grid.Reverse(area.left, area.right, y);
    }
  }
}

void DrawLines(const std::vector<std::string>& lines, int scroll, std::string_view title,
               const CellRect& area, TermGrid& grid) {
  Header(grid, area, title);
  for (int y = area.top + 1; y < area.bottom; ++y) {
    const int line = scroll + y - area.top - 1;
    if (line < 0 || line >= static_cast<int>(lines.size())) break;
    grid.Text(area.left, y, lines[static_cast<std::size_t>(line)], kPanelAttr, area.Width());
  }
}

std::string TitleText(const SessionView& view) {
  std::string title = " dlgedit  " + view.fileName;
  if (view.modified) title += "  (changed)";
  if (view.mode == EditMode::kTabOrder) {
    title += "  TAB ORDER: pick control " + std::to_string(view.tabOrderNext + 1);
  } else if (view.mode == EditMode::kLinks) {
    title += "  LINKS: pick the control it names";
  }
  return title;
}

}  // namespace

const std::vector<ItemKind>& WidgetKinds() {
  static const std::vector<ItemKind> kinds = [] {
    std::vector<ItemKind> all;
    for (const KindInfo& kind : kKinds) {
      if (kind.kind != kDialogKind) all.push_back(kind.kind);
    }
    return all;
  }();
  return kinds;
}

const std::vector<std::string>& WidgetNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const ItemKind kind : WidgetKinds()) {
      std::string name(KindName(kind));
      if (!KindOf(kind).supported) name += " (unsupported)";
      if (!KindOf(kind).ownClass) name += " (no own class)";
      all.push_back(std::move(name));
    }
    return all;
  }();
  return names;
}

int SurfaceColumns(const LoadedScript& script) {
  return std::clamp<int>(std::max<int>(kScreenColumns, script.dialogItem.right), 1,
                         kScreenSideMax);
}

int SurfaceRows(const LoadedScript& script) {
  return std::clamp<int>(std::max<int>(kScreenRows, script.dialogItem.bottom), 1, kScreenSideMax);
}

std::vector<std::string> HelpLines() {
  std::vector<std::string> lines;
  std::optional<KeyPlace> place;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.place != place) {
      if (place) lines.push_back("");
      place = binding.place;
      std::string heading(1, ' ');
      heading += PlaceTitle(binding.place);
      heading += ':';
      lines.push_back(std::move(heading));
    }
    std::string key(binding.key);
    key.resize(12, ' ');
    lines.push_back("  " + key + std::string(binding.help));
    const bool lastOfPlace = &binding == &KeyBindings().back() || (&binding + 1)->place != *place;
    if (lastOfPlace && !PlaceNote(*place).empty()) {
      // The note, in lines of at most 70 characters.
      std::string_view note = PlaceNote(*place);
      while (!note.empty()) {
        std::size_t cut = note.size() <= 70 ? note.size() : note.rfind(' ', 70);
        if (cut == std::string_view::npos || cut == 0) cut = std::min<std::size_t>(70, note.size());
        lines.push_back("  " + std::string(note.substr(0, cut)));
        note.remove_prefix(cut);
        while (note.starts_with(' ')) note.remove_prefix(1);
      }
    }
  }
  lines.push_back("");
  lines.push_back("  Mouse: click selects, drag moves, drag a corner's handle resizes,");
  lines.push_back("  Shift+click adds to the selection.");
  return lines;
}

void DrawSession(const Document& document, const LoadedScript& script, const SessionView& view,
                 TermGrid& grid) {
  grid.Resize(grid.Width(), grid.Height());
  const PanelLayout layout = LayOutPanels(grid.Width(), grid.Height());
  if (!layout.fits) {
    const std::string message = "dlgedit needs a terminal of at least " +
                                std::to_string(kMinimumColumns) + "x" +
                                std::to_string(kMinimumRows) + "; this one is " +
                                std::to_string(grid.Width()) + "x" +
                                std::to_string(grid.Height()) + ".";
    grid.Text(0, 0, message, kPanelAttr, grid.Width());
    grid.Text(0, 1, "Make it larger, or press Ctrl-Q to quit.", kPanelAttr, grid.Width());
    return;
  }
  grid.Fill(layout.title.left, layout.title.top, layout.title.right, layout.title.bottom, U' ',
            kBarAttr);
  grid.Text(0, 0, TitleText(view), kBarAttr, grid.Width());

  switch (view.focus) {
    case Focus::kSource:
      DrawLines(view.sourceLines, view.scroll, "Generated source (F4 closes)", layout.surface,
                grid);
      break;
    case Focus::kHelp:
      DrawLines(HelpLines(), view.scroll, "Keys (Esc closes)", layout.surface, grid);
      break;
    default:
      DrawSurface(script, view, layout.surface, grid);
      break;
  }
  DrawObjects(document, view, layout.objects, grid);
  // The property panel draws itself (edit_session.cpp); the widget box,
  // while open, takes its place, and the problems list's below it when the
  // two share a column, for all 13 kinds.
  const bool stacked = layout.problems.left == layout.properties.left;
  const bool widgetBox = view.focus == Focus::kWidgetBox;
  if (widgetBox) {
    CellRect box = layout.properties;
    if (stacked) box.bottom = layout.problems.bottom;
    DrawWidgetBox(view, box, grid);
  }
  if (!widgetBox || !stacked) DrawProblems(view, layout.problems, grid);

  grid.Fill(layout.status.left, layout.status.top, layout.status.right, layout.status.bottom,
            U' ', kBarAttr);
  // In the problems list the one chosen is read in full here: the list is
  // narrow.
  std::string status = " " + view.status;
  if (view.status.empty()) {
    const std::vector<Problem>& problems = *view.problems;
    status = view.focus == Focus::kProblems && view.problemRow < problems.size()
                 ? " " + problems[view.problemRow].text
                 : " " + view.keysHint;
  }
  grid.Text(0, layout.status.top, status, kBarAttr, grid.Width());
}

}  // namespace dlg
