/*
 * Lays two screens, their labels, a legend and notes out on one cell grid, and draws that grid as
 * SVG or PNG. LayOutChange does the shared work: PlaceScreens fixes where the screens go, the
 * notes are fitted into the room left, the grid is filled, and the marks become outlines in grid
 * coordinates. Both output forms start from that layout, so a change of position belongs there.
 * Text passes through CellText before it is measured or cut, because one byte can take four cells.
 */
#include "screen/change_picture.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "screen/dos_glyphs.h"
#include "screen/grid_writers.h"
#include "screen/html_page.h"

namespace dlg {
namespace {

// Labels, the gap between the screens and the notes: white on dark grey,
// so the black of an empty screen ends where the screen does.
constexpr std::uint8_t kPanelAttr = Attr(15, 8);
constexpr int kGap = 2;
// Notes narrower than this go below the screens instead of beside them.
constexpr int kNotesWidthLeast = 24;
constexpr int kNotesWidthMost = 72;

// UTF-8 as the cells that show it: control characters as their display
// glyphs, a byte that begins no character, or the bytes of a character
// that shows nothing, as the four cells "\xHH" each, as a page shows them.
std::u32string CellText(std::string_view bytes) {
  std::u32string out;
  while (!bytes.empty()) {
    char32_t code = 0;
    const std::size_t length = Utf8SequenceAt(bytes, code);
    if (length == 0 || !ShowsAsText(code)) {
      // A malformed byte is shown alone and reading resumes at the next one; a well-formed
      // character with nothing to show gives up all its bytes at once.
      const std::size_t shown = length == 0 ? 1 : length;
      for (std::size_t i = 0; i < shown; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned char>(bytes[i]));
        for (const char* c = text; *c != '\0'; ++c) out += static_cast<char32_t>(*c);
      }
      bytes.remove_prefix(shown);
      continue;
    }
    out += code < 32 || code == 127 ? DisplayGlyph(static_cast<unsigned char>(code)) : code;
    bytes.remove_prefix(length);
  }
  return out;
}

// `text` from (column, row) on, cut at column `end`.
void PutText(ScreenGrid& grid, int column, int row, const std::u32string& text, std::uint8_t attr,
             int end) {
  // Rows outside the grid are dropped. Columns left of zero are skipped but still counted, so the
  // rest of the text keeps its place.
  if (row < 0 || row >= grid.Rows()) return;
  end = std::min(end, grid.Columns());
  for (const char32_t c : text) {
    if (column >= end) break;
    if (column >= 0) grid.At(column, row) = {c, attr};
    ++column;
  }
}

// Clips at the right and bottom only, so `left` and `top` must not be negative.
void Copy(const ScreenGrid& from, ScreenGrid& to, int left, int top) {
  for (int row = 0; row < from.Rows() && top + row < to.Rows(); ++row) {
    for (int column = 0; column < from.Columns() && left + column < to.Columns(); ++column) {
      to.At(left + column, top + row) = from.At(column, row);
    }
  }
}

CellRect Moved(const CellRect& cells, int x, int y) {
  return {cells.left + x, cells.top + y, cells.right + x, cells.bottom + y};
}

// Where each screen lies in the picture.
struct Placement {
  CellRect oldArea;  // empty in an overlay
  CellRect newArea;
  int oldLabelRow = 0;
  int newLabelRow = 0;
};

// Row 0 holds the labels and the screens start on row 1. An old screen 80 columns wide puts the
// new one at column 82. When stacked, an old screen of 25 rows ends before row 26, which takes the
// new label, and the new screen starts on row 27.
Placement PlaceScreens(const ChangeScreens& screens) {
  const ScreenGrid& was = screens.oldScreen;
  const ScreenGrid& now = screens.newScreen;
  Placement place;
  // oldArea stays all zeros here, and LayOutChange takes its emptiness as the sign to draw neither
  // the old screen nor outlines on it.
  if (screens.overlay) {
    place.newArea = {0, 1, now.Columns(), 1 + now.Rows()};
  } else if (was.Columns() + kGap + now.Columns() <= kScreenSideMax) {
    place.oldArea = {0, 1, was.Columns(), 1 + was.Rows()};
    const int left = was.Columns() + kGap;
    place.newArea = {left, 1, left + now.Columns(), 1 + now.Rows()};
  } else {
    // Too wide side by side: one above the other, each under its label.
    place.oldArea = {0, 1, was.Columns(), 1 + was.Rows()};
    place.newLabelRow = place.oldArea.bottom;
    place.newArea = {0, place.newLabelRow + 1, now.Columns(), place.newLabelRow + 1 + now.Rows()};
  }
  return place;
}

// The notes cut into lines of at most `width` cells.
std::vector<std::u32string> NoteLines(const std::vector<std::string>& notes, int width) {
  std::vector<std::u32string> lines;
  for (const std::string& note : notes) {
    const std::u32string text = CellText(note);
    // The loop below adds nothing for an empty note, so its blank line is added here.
    if (text.empty()) lines.emplace_back();
    // `width` must be at least 1, or this loop would not advance.
    for (std::size_t at = 0; at < text.size(); at += static_cast<std::size_t>(width)) {
      lines.push_back(text.substr(at, static_cast<std::size_t>(width)));
    }
  }
  return lines;
}

struct LegendEntry {
  ChangeMarkKind kind;
  const char32_t* words;
};

constexpr LegendEntry kLegend[] = {{ChangeMarkKind::kAdded, U"added"},
                                   {ChangeMarkKind::kRemoved, U"removed"},
                                   {ChangeMarkKind::kMoved, U"moved or resized"},
                                   {ChangeMarkKind::kChanged, U"changed"}};

const char* KindClass(ChangeMarkKind kind) {
  switch (kind) {
    case ChangeMarkKind::kAdded: return "added";
    case ChangeMarkKind::kRemoved: return "removed";
    case ChangeMarkKind::kMoved: return "moved";
    case ChangeMarkKind::kChanged: break;
  }
  return "changed";
}

// A mark's title as XML text, its lines kept as lines.
std::string TitleText(std::string_view title) {
  std::string out;
  while (!title.empty()) {
    const std::size_t end = title.find('\n');
    out += HtmlText(title.substr(0, end));
    if (end == std::string_view::npos) break;
    title.remove_prefix(end + 1);
    if (!title.empty()) out += '\n';
  }
  return out;
}

}  // namespace

// The values are display colour numbers. The legend and the outlines both take them from here,
// which keeps them in agreement.
int MarkColour(ChangeMarkKind kind) {
  switch (kind) {
    case ChangeMarkKind::kAdded: return 10;
    case ChangeMarkKind::kRemoved: return 12;
    case ChangeMarkKind::kMoved: return 14;
    case ChangeMarkKind::kChanged: break;
  }
  return 11;
}

ChangeLayout LayOutChange(const ChangeScreens& screens) {
  const Placement place = PlaceScreens(screens);
  const int screensRight = std::max(place.oldArea.right, place.newArea.right);
  const int screensBottom = std::max(place.oldArea.bottom, place.newArea.bottom);

  // The notes beside the screens where they fit, else below them.
  std::size_t longest = 0;
  // Counted in cells, not bytes, since an escaped byte widens the line.
  for (const std::string& note : screens.notes) longest = std::max(longest, CellText(note).size());
  for (const LegendEntry& entry : kLegend) {
    longest = std::max(longest, std::u32string_view(entry.words).size());
  }
  int notesLeft = screensRight + kGap;
  int notesTop = 1;
  int notesWidth =
      std::min({static_cast<int>(longest), kNotesWidthMost, kScreenSideMax - notesLeft});
  // The width can even be negative here when the screens fill the picture. With 20 columns left, a
  // longest line of 40 falls short of 24 and the notes go below; a longest line of 16 fits whole
  // and they stay beside.
  if (notesWidth < std::min(kNotesWidthLeast, static_cast<int>(longest))) {
    notesLeft = 0;
    notesTop = screensBottom + 1;
    notesWidth = std::min(static_cast<int>(longest), kScreenSideMax);
  }
  // NoteLines steps by this width, so it must not reach zero.
  notesWidth = std::max(notesWidth, 1);
  std::vector<std::u32string> lines = NoteLines(screens.notes, notesWidth);
  const int legendRows = static_cast<int>(std::size(kLegend));
  // A picture has at most kScreenSideMax rows: the lines past them are
  // counted on the last one instead.
  const auto room =
      static_cast<std::size_t>(std::max(kScreenSideMax - notesTop - legendRows - 1, 1));
  if (lines.size() > room) {
    // The count includes the line that gives way to the message: 15 lines in room for 10 keep 9,
    // and the tenth reads "... 6 more lines".
    const std::size_t left = lines.size() - room + 1;
    lines.resize(room - 1);
    const std::string more = "... " + std::to_string(left) + " more lines";
    lines.push_back(
        std::u32string(more.begin(), more.end()).substr(0, static_cast<std::size_t>(notesWidth)));
  }
  // The 1 is the blank row between legend and notes; the writing further down must step over the
  // same rows.
  const int notesBottom = notesTop + legendRows + 1 + static_cast<int>(lines.size());

  ChangeLayout layout{ScreenGrid(std::max(screensRight, notesLeft + notesWidth),
                                 std::max(screensBottom, notesBottom)),
                      {},
                      {}};
  ScreenGrid& grid = layout.grid;
  // The whole grid is painted first, because the screens, labels and notes leave cells between
  // them uncovered.
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns(); ++column)
      grid.At(column, row) = {U' ', kPanelAttr};
  }
  if (!place.oldArea.Empty()) {
    Copy(screens.oldScreen, grid, place.oldArea.left, place.oldArea.top);
    PutText(grid, place.oldArea.left, place.oldLabelRow, CellText(screens.oldLabel), kPanelAttr,
            place.oldArea.right);
  }
  Copy(screens.newScreen, grid, place.newArea.left, place.newArea.top);
  PutText(grid, place.newArea.left, place.newLabelRow, CellText(screens.newLabel), kPanelAttr,
          place.newArea.right);

  int row = notesTop;
  for (const LegendEntry& entry : kLegend) {
    PutText(grid, notesLeft, row++, entry.words, Attr(MarkColour(entry.kind), 8), grid.Columns());
  }
  ++row;
  for (const std::u32string& line : lines) {
    PutText(grid, notesLeft, row++, line, kPanelAttr, grid.Columns());
  }

  // The outlines, each kept to the screen it is drawn on.
  auto add = [&](std::size_t mark, const CellRect& cells, const CellRect& area, bool dashed) {
    // An empty area is the missing old screen of an overlay, so callers may add old outlines
    // without testing for it.
    if (cells.Empty() || area.Empty()) return;
    const CellRect placed = Moved(cells, area.left, area.top).Intersect(area);
    if (placed.Empty()) return;
    // The two lists grow together: outlineMark[i] names the mark of outlines[i], which ChangeSvg
    // relies on for grouping.
    layout.outlines.push_back({placed, MarkColour(screens.marks[mark].kind), dashed});
    layout.outlineMark.push_back(mark);
  };
  for (std::size_t i = 0; i < screens.marks.size(); ++i) {
    const ChangeMark& mark = screens.marks[i];
    // The dialog's own shift is added here and the screen's place in `add`: column 10, shifted by
    // 3, on a screen starting at 82 lands on 95.
    const CellRect oldOnNew = Moved(mark.oldCells, screens.shiftX, screens.shiftY);
    switch (mark.kind) {
      case ChangeMarkKind::kAdded: add(i, mark.newCells, place.newArea, false); break;
      case ChangeMarkKind::kRemoved:
        add(i, mark.oldCells, place.oldArea, false);
        // An overlay has no old screen to carry this outline, so it goes dashed on the new one.
        if (screens.overlay) add(i, oldOnNew, place.newArea, true);
        break;
      case ChangeMarkKind::kMoved:
        add(i, mark.oldCells, place.oldArea, false);
        // The dashed outline is added before the solid one, so in the SVG the new position lies on
        // top where they overlap.
        add(i, oldOnNew, place.newArea, true);
        add(i, mark.newCells, place.newArea, false);
        break;
      case ChangeMarkKind::kChanged:
        add(i, mark.oldCells, place.oldArea, false);
        add(i, mark.newCells, place.newArea, false);
        break;
    }
  }
  return layout;
}

std::string ChangeSvg(const ChangeScreens& screens) {
  const ChangeLayout layout = LayOutChange(screens);
  std::string out = SvgGrid(layout.grid);
  std::string marks;
  for (std::size_t mark = 0; mark < screens.marks.size(); ++mark) {
    std::string rects;
    const bool tinted = screens.marks[mark].tinted;
    // A mark's outlines may lie on both screens; collecting them in one group lets them share a
    // title.
    for (std::size_t i = 0; i < layout.outlines.size(); ++i) {
      if (layout.outlineMark[i] != mark) continue;
      const CellOutline& outline = layout.outlines[i];
      const std::string colour = HexColour(outline.colour);
      // Inside the cells' edge, as in the PNG; a solid outline tints what
      // it holds, so the whole control answers the pointer.
      rects += "<rect x=\"" + std::to_string(outline.cells.left * kSvgCellWidth + 1) + "\" y=\"" +
               std::to_string(outline.cells.top * kSvgCellHeight + 1) + "\" width=\"" +
               std::to_string(outline.cells.Width() * kSvgCellWidth - 2) + "\" height=\"" +
               std::to_string(outline.cells.Height() * kSvgCellHeight - 2) + "\" fill=\"" + colour +
               "\" fill-opacity=\"" + (tinted && !outline.dashed ? "0.15" : "0") + "\" stroke=\"" +
               colour + "\" stroke-width=\"2\"" +
               (outline.dashed ? " stroke-dasharray=\"5 5\"" : "") + "/>";
    }
    // A mark whose outlines were all clipped away gets no group. Its number is still used up, so
    // the ids can have gaps.
    if (rects.empty()) continue;
    marks += "<g id=\"mark-" + std::to_string(mark + 1) + "\" class=\"" +
             KindClass(screens.marks[mark].kind) + "\"><title>" +
             TitleText(screens.marks[mark].title) + "</title>" + rects + "</g>\n";
  }
  const std::string_view end = "</svg>\n";
  // The marks must go inside the root element and after the cells to be drawn over them. This
  // counts on SvgGrid ending its text with exactly `end`.
  out.insert(out.size() - end.size(), marks);
  return out;
}

std::string ChangePng(const ChangeScreens& screens, const ConsoleFont& font, int scale) {
  const ChangeLayout layout = LayOutChange(screens);
  return GridPng(layout.grid, layout.grid.Whole(), font, scale, layout.outlines);
}

}  // namespace dlg
