/*
 * Turns a document and a SessionView into a finished grid of cells, keeping nothing between draws
 * but the two widget tables, which are built once. DrawSession lays out the panels, gives up with
 * a message if they do not fit, and then paints the title, the middle area that the focus chooses,
 * the lists and the status line. The lists work out their first row afresh from the cursor, while
 * the source and the help take it from view.scroll. In the object list the dialog is row 0, so
 * control i stands in row i + 1.
 */
#include "dlgedit/session_view.h"

#include <algorithm>
#include <optional>

#include "designer/control_defaults.h"
#include "designer/document.h"
#include "designer/format_commands.h"
#include "dlgedit/key_table.h"
#include "dlgedit/panel_layout.h"
#include "dlgedit/panel_look.h"
#include "dlgedit/utf8_text.h"
#include "screen/dialog_drawing.h"
#include "screen/dos_glyphs.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

constexpr std::uint8_t kBarAttr = 0x70;      // black on light grey
constexpr std::uint8_t kCursorAttr = 0x1E;   // yellow on blue
constexpr std::uint8_t kProblemAttr = 0x0E;  // yellow on black

// `item`: a control's index or kDialogIndex.
bool Selected(const SessionView& view, std::size_t item) {
  return item == kDialogIndex ? view.selection.IsDialog() : view.selection.Contains(item);
}

// The object list's row of an item: the dialog first, then the controls.
std::size_t RowOf(std::size_t item) { return item == kDialogIndex ? 0 : item + 1; }

}  // namespace

int FirstShown(std::size_t current, std::size_t count, int rows) {
  if (rows <= 0 || count <= static_cast<std::size_t>(rows)) return 0;
  const int wanted = static_cast<int>(current) - rows / 2;
  return std::clamp(wanted, 0, static_cast<int>(count) - rows);
}

// HandleMouse turns a click into a row with this same function and the same row count as
// DrawObjects, so the two calls must stay in step. Taking back() relies on IsDialog being true for
// a selection without controls.
int ObjectsFirstShown(const Document& document, const SessionView& view, int rows) {
  const std::size_t current = view.focus == Focus::kObjects ? view.objectRow
                              : view.selection.IsDialog()   ? 0
                                                            : RowOf(view.selection.controls.back());
  return FirstShown(current, document.Size() + 1, rows);
}

// Cuts the decoded text, so a character of several bytes counts as one and is never split. A width
// below 1 is taken as 1, which keeps the loop moving.
std::vector<std::string> WrapText(std::string_view utf8, int width) {
  std::vector<std::string> lines;
  auto add = [&lines](std::u32string_view line) {
    std::string& out = lines.emplace_back();
    for (const char32_t c : line) AppendUtf8(out, c);
  };
  const std::u32string whole = DecodeUtf8(utf8);
  std::u32string_view text = whole;
  const auto cells = static_cast<std::size_t>(std::max(1, width));
  while (text.size() > cells) {
    // At the last blank that leaves a full line, else in the middle of a word.
    std::size_t cut = text.rfind(U' ', cells);
    // A blank just past a full line counts too: "ab cd" at width 2 gives "ab" and "cd". A blank at
    // position 0 would give an empty line, so the cut is then made at the full width.
    if (cut == std::u32string_view::npos || cut == 0) cut = cells;
    add(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == U' ') text.remove_prefix(1);
  }
  // Empty text still gives one empty line, while blanks dropped after the last cut do not add one.
  if (!text.empty() || lines.empty()) add(text);
  return lines;
}

namespace {

void DrawObjects(const Document& document, const SessionView& view, const CellRect& area,
                 TermGrid& grid) {
  const bool focused = view.focus == Focus::kObjects;
  const int rows = area.Height() - 1;
  const std::size_t count = document.Size() + 1;
  const std::size_t first = static_cast<std::size_t>(ObjectsFirstShown(document, view, rows));
  DrawPanelHeader(grid, area,
                  !focused                    ? "Objects"
                  : view.objectSearch.empty() ? "Objects: type a name to find it"
                                              : "Objects: find " + view.objectSearch,
                  HiddenOf(first, rows, count));
  // The numbers take three columns, more past 999 controls.
  const std::size_t digits = std::max<std::size_t>(3, std::to_string(document.Size()).size());
  for (int shown = 0; shown < rows && first + static_cast<std::size_t>(shown) < count; ++shown) {
    const std::size_t row = first + static_cast<std::size_t>(shown);
    const std::size_t item = row == 0 ? kDialogIndex : row - 1;
    const ScriptItem& entry = document.Item(item);
    const int y = area.top + 1 + shown;
    // Controls are numbered from 1, as row 0 is the dialog's; the dialog gets blanks of the same
    // width.
    std::string number = item == kDialogIndex ? "" : std::to_string(row);
    number.insert(0, number.size() < digits ? digits - number.size() : 0, ' ');
    std::string kind(KindName(entry.kind));
    // Pads a short name and cuts a long one, so that the variable names line up.
    kind.resize(13, ' ');
    const std::string text = number + " " + kind + " " + std::string(entry.varName.View());
    grid.Text(area.left, y, text, kPanelAttr, area.Width());
    // Reversed before the cursor is put, since reversing afterwards would turn the cursor's cell
    // as well.
    if (Selected(view, item)) grid.Reverse(area.left, area.right, y);
    // The cursor, between the number and the kind.
    if (focused && row == view.objectRow) {
      grid.Put(area.left + static_cast<int>(digits), y, U'\u25BA', kCursorAttr, kBoldCell);
    }
  }
}

void DrawWidgetBox(const SessionView& view, const CellRect& area, TermGrid& grid) {
  const auto& names = WidgetNames();
  const int rows = area.Height() - 1;
  const auto first = static_cast<std::size_t>(FirstShown(view.widgetRow, names.size(), rows));
  DrawPanelHeader(grid, area, "Add a control", HiddenOf(first, rows, names.size()));
  for (std::size_t i = first; i < names.size(); ++i) {
    const int y = area.top + 1 + static_cast<int>(i - first);
    if (y >= area.bottom) break;
    grid.Text(area.left + 1, y, names[i], kPanelAttr, area.Width() - 1);
    if (i == view.widgetRow) grid.Reverse(area.left, area.right, y);
  }
}

void DrawProblems(const SessionView& view, const CellRect& area, TermGrid& grid) {
  const std::vector<Problem>& problems = *view.problems;
  const std::string header =
      problems.empty() ? "Problems: none" : "Problems (" + std::to_string(problems.size()) + ")";
  // Drawn now so that it stands even if the function returns early. The call at the end draws it
  // again with the hidden counts, which are known only then.
  DrawPanelHeader(grid, area, header);
  // Each problem is shown whole, wrapped at the panel's width; the one
  // chosen stands as near the middle as the ends allow.
  const int rows = area.Height() - 1;
  const int width = std::max(1, area.Width());
  if (problems.empty() || rows <= 0) return;
  auto height = [&](std::size_t index) {
    return static_cast<int>(WrapText(problems[index].text, width).size());
  };
  // A problemRow past the end falls on the last problem.
  const std::size_t chosen = std::min(view.problemRow, problems.size() - 1);
  std::size_t first = chosen;
  // Goes up from the chosen problem while whole ones fit in half of the rows it leaves free. With
  // 10 rows and two lines to each problem that half is 4, so two problems stand above. A chosen
  // problem that fills the panel starts at the top.
  for (int above = 0; first > 0;) {
    above += height(first - 1);
    if (above > (rows - height(chosen)) / 2) break;
    --first;
  }
  int y = area.top + 1;
  std::size_t whole = first;  // the problems shown whole end here
  for (std::size_t index = first; index < problems.size() && y < area.bottom; ++index) {
    const bool highlighted = view.focus == Focus::kProblems && index == chosen;
    const std::vector<std::string> lines = WrapText(problems[index].text, width);
    // Asked before the lines are drawn, while y is still the problem's first row.
    if (y + static_cast<int>(lines.size()) <= area.bottom) whole = index + 1;
    for (const std::string& line : lines) {
      if (y >= area.bottom) break;
      grid.Text(area.left, y, line, kProblemAttr, area.Width());
      if (highlighted) grid.Reverse(area.left, area.right, y);
      ++y;
    }
  }
  // A problem cut at the bottom counts as one more below.
  DrawPanelHeader(grid, area, header, {first, problems.size() - whole});
}

void DrawFormatMenu(const SessionView& view, const CellRect& area, TermGrid& grid) {
  const auto commands = FormatCommands();
  const int first = FirstShown(view.formatRow, commands.size(), area.Height() - 1);
  DrawPanelHeader(grid, area, "Format the selection",
                  HiddenOf(static_cast<std::size_t>(first), area.Height() - 1, commands.size()));
  // The header takes the first row, so an area of height h has room for h - 1 commands.
  for (int i = 0; i + 1 < area.Height() && first + i < static_cast<int>(commands.size()); ++i) {
    const std::size_t index = static_cast<std::size_t>(first + i);
    const int y = area.top + 1 + i;
    grid.Text(area.left + 1, y, commands[index].name, kPanelAttr, area.Width() - 1);
    if (index == view.formatRow) grid.Reverse(area.left, area.right, y);
  }
}

// `lineAt(i)` gives line i of `count` as it is shown.
template <typename LineAt>
void DrawLines(std::size_t count, const LineAt& lineAt, int scroll, std::string_view title,
               const CellRect& area, TermGrid& grid) {
  DrawPanelHeader(
      grid, area, title,
      HiddenOf(static_cast<std::size_t>(std::max(0, scroll)), area.Height() - 1, count));
  for (int y = area.top + 1; y < area.bottom; ++y) {
    const int line = scroll + y - area.top - 1;
    // A scroll beyond either end leaves the panel empty under its title, and lineAt is asked only
    // for lines that exist.
    if (line < 0 || line >= static_cast<int>(count)) break;
    grid.Text(area.left, y, lineAt(static_cast<std::size_t>(line)), kPanelAttr, area.Width());
  }
}

std::string TitleText(const SessionView& view) {
  std::string title = " dlgedit  " + view.fileName;
  if (view.modified) title += "  (changed)";
  if (view.sizeMode) title += "  SIZE: the arrows resize";
  if (view.keeping) title += "  SELECTING: Tab moves, Space adds or removes";
  if (view.mode == EditMode::kTabOrder) {
    // None placed yet asks for control 1.
    title += "  TAB ORDER: pick control " + std::to_string(view.tabOrderNext + 1);
  } else if (view.mode == EditMode::kLinks) {
    title += "  LINKS: pick the control it names";
  }
  return title;
}

}  // namespace

// Built at the first call and kept, so the reference stays good. WidgetNames is made by walking
// this list, so a row number means the same kind in both.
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
      // The two marks are independent, and a kind can carry both.
      if (!KindOf(kind).supported) name += " (unsupported)";
      if (!KindOf(kind).ownClass) name += " (no own class)";
      all.push_back(std::move(name));
    }
    return all;
  }();
  return names;
}

// A dialog that reaches beyond kScreenSideMax makes the surface no larger than that; SurfaceRows
// does the same for the height.
int SurfaceColumns(const ScriptItem& dialog) {
  return std::clamp<int>(std::max<int>(kScreenColumns, dialog.right), 1, kScreenSideMax);
}

int SurfaceRows(const ScriptItem& dialog) {
  return std::clamp<int>(std::max<int>(kScreenRows, dialog.bottom), 1, kScreenSideMax);
}

std::vector<std::string> HelpLines() {
  std::vector<std::string> lines;
  std::optional<KeyPlace> place;
  for (const KeyBinding& binding : KeyBindings()) {
    // The empty optional differs from any place, so the first binding opens a heading too, without
    // a blank line before it. The table must keep the keys of a place together, or the place would
    // get a second heading.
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
    // The next binding is read only when this one is not the last, as the first test ends the
    // expression. Stepping by address needs KeyBindings() to give the same unbroken table at each
    // call.
    const bool lastOfPlace = &binding == &KeyBindings().back() || (&binding + 1)->place != *place;
    if (lastOfPlace && !PlaceNote(*place).empty()) {
      // The note, in lines of at most 70 characters.
      for (const std::string& line : WrapText(PlaceNote(*place), 70)) lines.push_back("  " + line);
    }
  }
  lines.push_back("");
  lines.push_back("  Mouse: click selects, drag moves (the dialog by its frame), drag a");
  lines.push_back("  corner's handle resizes (the dialog's too), Shift+click adds to the");
  lines.push_back("  selection or takes out, a drag on the empty surface selects what it");
  lines.push_back("  covers, the wheel scrolls the lists and the surface.");
  return lines;
}

void DrawSession(const Document& document, const SessionView& view, TermGrid& grid) {
  grid.Resize(grid.Columns(), grid.Rows());
  const PanelLayout layout = LayOutPanels(grid.Columns(), grid.Rows());
  if (!layout.fits) {
    const std::string message =
        "dlgedit needs a terminal of at least " + std::to_string(kMinimumColumns) + "x" +
        std::to_string(kMinimumRows) + "; this one is " + std::to_string(grid.Columns()) + "x" +
        std::to_string(grid.Rows()) + ".";
    grid.Text(0, 0, message, kPanelAttr, grid.Columns());
    grid.Text(0, 1, "Make it larger, or press Ctrl-Q to quit.", kPanelAttr, grid.Columns());
    return;
  }
  grid.Fill(layout.title, U' ', kBarAttr);
  grid.Text(0, 0, TitleText(view), kBarAttr, grid.Columns());

  // The source and the help take the surface's area, so the dialog is not drawn while either has
  // the focus.
  switch (view.focus) {
    case Focus::kSource:
      // The generated text is in the display's character set, like the
      // script: only the lines drawn are put into glyphs.
      DrawLines(
          view.source->LineCount(), [&](std::size_t i) { return view.source->ShownLine(i); },
          view.scroll, "Generated source (F4 closes)", layout.surface, grid);
      break;
    case Focus::kHelp: {
      const std::vector<std::string> lines = HelpLines();
      DrawLines(
          lines.size(), [&](std::size_t i) -> const std::string& { return lines[i]; }, view.scroll,
          "Keys (Esc closes)", layout.surface, grid);
      break;
    }
    default: DrawSurface(document, view, layout.surface, grid); break;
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
  // Drawn over a stacked widget box, the list would overwrite its lower rows.
  if (!widgetBox || !stacked) DrawProblems(view, layout.problems, grid);
  if (view.focus == Focus::kFormatMenu) DrawFormatMenu(view, layout.properties, grid);

  grid.Fill(layout.status, U' ', kBarAttr);
  // In the problems list the one chosen is read in full here: the list is
  // narrow.
  std::string status = " " + view.status;
  bool hint = false;
  if (view.status.empty()) {
    const std::vector<Problem>& problems = *view.problems;
    // True only when the keys' hint is what will be shown. A problemRow past the end falls back to
    // the hint instead of reading outside the list.
    hint = view.focus != Focus::kProblems || view.problemRow >= problems.size();
    status = !hint ? " " + problems[view.problemRow].text : " " + view.keysHint;
  }
  // The selection's place and size at the right end, live while it moves;
  // the keys' hint gives way to it, a message does not.
  const std::string place = PlaceText(document, view.selection) + " ";
  const int placeWidth = static_cast<int>(place.size());
  // One cell stays blank between the two texts. With 80 columns and a place 12 wide this is 67:
  // the status may fill cells 0 to 66, and the place starts at 68.
  const int statusEnd = grid.Columns() - placeWidth - 1;
  const bool placeFits = hint || static_cast<int>(status.size()) <= statusEnd;
  if (hint && static_cast<int>(status.size()) > statusEnd) {
    // Whole hints only: they stand two blanks apart.
    const std::size_t cut = status.rfind("  ", static_cast<std::size_t>(std::max(0, statusEnd)));
    // Two blanks that begin right at statusEnd count as well, since the text before them just
    // fits. With no such gap the hint is dropped whole.
    status.resize(cut == std::string::npos ? 0 : cut);
  }
  // A message too long to share the line gets the full width, and the place is left out.
  grid.Text(0, layout.status.top, status, kBarAttr, placeFits ? statusEnd : grid.Columns());
  if (placeFits) grid.Text(grid.Columns() - placeWidth, layout.status.top, place, kBarAttr);
}

}  // namespace dlg
