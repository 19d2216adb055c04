#include "screen/dialog_drawing.h"

#include <algorithm>
#include <string_view>

#include "common/text_case.h"
#include "screen/dos_glyphs.h"
#include "screen/static_text_lines.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

// Window flags that show an icon in the frame.
constexpr std::uint16_t kCloseFlag = 4;
constexpr std::uint16_t kZoomFlag = 8;

constexpr std::uint16_t kDefaultButtonFlag = 1;
constexpr std::uint16_t kLeftJustFlag = 2;

// Titles leave room for the frame's corners and icons.
constexpr int kTitleMargin = 10;

// A button more than two rows high gets one row less from its generated
// code (its height is d - 1 rows there, less one pixel), so the picture
// stays inside what the program will show.
CellRect GeneratedBoundsOf(const ScriptItem& item) {
  CellRect bounds = BoundsOf(item);
  if (item.kind == kButtonKind && bounds.Height() > 2) bounds.bottom -= 1;
  return bounds;
}

CellRect WholeView(const CellRect& bounds) { return {0, 0, bounds.Width(), bounds.Height()}; }

void DrawFrame(const ScriptItem& dialog, const DialogColours& colours, ViewPainter& painter) {
  const CellRect bounds = BoundsOf(dialog);
  const int w = bounds.Width();
  const int h = bounds.Height();
  if (w <= 0 || h <= 0) return;
  painter.Fill(WholeView(bounds), U' ', colours.interior);
  auto edge = [&](int y, char32_t leftCorner, char32_t rightCorner) {
    painter.Repeat(0, y, w, U'\u2550', colours.frame);
    painter.Put(0, y, leftCorner, colours.frame);
    painter.Put(w - 1, y, rightCorner, colours.frame);
  };
  const CellRect visible = painter.Visible();
  for (int y = std::max(1, visible.top); y < std::min(h - 1, visible.bottom); ++y) {
    painter.Put(0, y, U'\u2551', colours.frame);
    painter.Put(w - 1, y, U'\u2551', colours.frame);
  }
  edge(0, U'\u2554', U'\u2557');
  if (h > 1) edge(h - 1, U'\u255A', U'\u255D');

  const auto& own = dialog.As<DialogFields>();
  const bool closeIcon = (own.windowFlags & kCloseFlag) != 0 && w >= 6;
  const bool zoomIcon = (own.windowFlags & kZoomFlag) != 0 && w >= 12;
  // The title, centred, with a blank either side, and never over an icon:
  // the blank beside an icon stays, and the title is cut to what is left.
  const int first = closeIcon ? 6 : 2;
  const int end = zoomIcon ? w - 6 : w - 2;
  int length = std::min(static_cast<int>(own.title.size()), w - kTitleMargin);
  int x = 0;
  for (; length > 0; --length) {
    x = std::max(first, (w - length) / 2);
    if (x + length <= end) break;
  }
  if (length > 0) {
    std::string_view title = own.title.View().substr(0, static_cast<std::size_t>(length));
    // A title cut after a word does not end in a second blank.
    while (title.size() > 1 && title.back() == ' ' && static_cast<int>(own.title.size()) > length) {
      title.remove_suffix(1);
    }
    painter.Put(x - 1, 0, U' ', colours.frame);
    painter.Put(painter.Text(x, 0, title, colours.frame), 0, U' ', colours.frame);
  }
  auto icon = [&](int at, char32_t glyph) {
    painter.Put(at, 0, U'[', colours.frame);
    painter.Put(at + 1, 0, glyph, colours.frameIcon);
    painter.Put(at + 2, 0, U']', colours.frame);
  };
  if (closeIcon) icon(2, U'\u25A0');
  if (zoomIcon) icon(w - 5, U'\u2191');
}

// A button: its face one column narrower and one row lower than its bounds,
// the title on the face's middle row, and a shadow on the right and below.
void DrawButton(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter) {
  const auto& own = control.As<ButtonFields>();
  const CellRect bounds = GeneratedBoundsOf(control);
  const int w = bounds.Width();
  const int h = bounds.Height();
  const bool shadowed = w >= 2 && h >= 2;
  const int faceWidth = shadowed ? w - 1 : w;
  const int faceHeight = shadowed ? h - 1 : h;
  const bool isDefault = (own.buttonFlags & kDefaultButtonFlag) != 0;
  const std::uint8_t face = isDefault ? colours.defaultButton : colours.button;

  painter.Fill({0, 0, faceWidth, faceHeight}, U' ', face);
  // An option button has no title; its first constructor argument names it.
  const bool optionButton = EqualIgnoringCase(control.className, "POptionButton");
  const std::string_view title = optionButton ? control.optionIds[0].View() : own.title.View();
  const int x = (own.buttonFlags & kLeftJustFlag) != 0
                    ? 1
                    : std::max(0, (faceWidth - HotTextWidth(title)) / 2);
  painter.HotText(x, (faceHeight - 1) / 2, title, face,
                  Attr(Foreground(colours.buttonHotKey), Background(face)));

  if (!shadowed) return;
  auto shadow = [&](int sx, int sy, char32_t glyph) {
    painter.Put(sx, sy, glyph, Attr(colours.buttonShadow, painter.BackgroundAt(sx, sy)));
  };
  shadow(w - 1, 0, U'\u2584');
  const CellRect visible = painter.Visible();
  for (int y = std::max(1, visible.top); y < std::min(h - 1, visible.bottom); ++y) {
    shadow(w - 1, y, U'\u2588');
  }
  for (int sx = std::max(1, visible.left); sx < std::min(w, visible.right); ++sx) {
    shadow(sx, h - 1, U'\u2580');
  }
}

// The rows as StaticTextLines reads them, from the top of the view.
void DrawStaticText(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter) {
  const CellRect bounds = BoundsOf(control);
  const int w = bounds.Width();
  const int h = bounds.Height();
  if (w <= 0 || h <= 0) return;
  painter.Fill(WholeView(bounds), U' ', colours.staticText);
  StaticTextLines lines(control.As<StaticTextFields>().text.View(), w);
  StaticTextLine line;
  for (int y = 0; y < h && lines.Next(line); ++y) {
    const int x = line.centred ? (w - static_cast<int>(line.text.size())) / 2 : 0;
    painter.Text(x, y, line.text, colours.staticText);
  }
}

void DrawLabel(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter) {
  painter.Fill(WholeView(BoundsOf(control)), U' ', colours.label);
  painter.HotText(1, 0, control.As<LabelFields>().text, colours.label, colours.labelHotKey);
}

void DrawHistory(const DialogColours& colours, ViewPainter& painter) {
  painter.Put(0, 0, U'\u2590', colours.historySides);
  painter.Put(1, 0, U'\u2193', colours.historyArrow);
  painter.Put(2, 0, U'\u258C', colours.historySides);
}

// The mark inside an item's brackets when no value has been set: radio
// buttons press their first item, a multi-state box shows its first state.
char32_t ClusterMark(const ScriptItem& control, std::size_t item) {
  const auto& own = control.As<ClusterFields>();
  if (control.kind == kRadioButtonsKind) return item == 0 ? U'\u2022' : U' ';
  if (control.kind == kMultiStateKind && !own.states.empty()) {
    return DisplayGlyph(static_cast<unsigned char>(own.states[0]));
  }
  return U' ';
}

bool ItemEnabled(std::int32_t enabledMask, std::size_t item) {
  if (item >= 32) return true;
  return (static_cast<std::uint32_t>(enabledMask) >> item & 1) != 0;
}

// Items run down the rows of the view, then on in a next column that starts
// six cells after the widest text of the column before.
void DrawCluster(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter) {
  const auto& own = control.As<ClusterFields>();
  const CellRect bounds = BoundsOf(control);
  const int h = bounds.Height();
  if (bounds.Width() <= 0 || h <= 0) return;
  painter.Fill(WholeView(bounds), U' ', colours.cluster);
  const bool round = control.kind == kRadioButtonsKind;
  const CellRect visible = painter.Visible();
  int columnX = 0;
  int columnWidth = 0;
  for (std::size_t i = 0; i < own.items.size(); ++i) {
    const int row = static_cast<int>(i % static_cast<std::size_t>(h));
    if (i > 0 && row == 0) {
      columnX += columnWidth + 6;
      columnWidth = 0;
    }
    if (columnX >= visible.right) break;
    const std::string_view text = own.items[i].View();
    columnWidth = std::max(columnWidth, HotTextWidth(text));
    const bool enabled = ItemEnabled(own.enabledMask, i);
    const std::uint8_t attr = enabled ? colours.cluster : colours.clusterDisabled;
    painter.Put(columnX + 1, row, round ? U'(' : U'[', attr);
    painter.Put(columnX + 2, row, ClusterMark(control, i), attr);
    painter.Put(columnX + 3, row, round ? U')' : U']', attr);
    painter.HotText(columnX + 5, row, text, attr, enabled ? colours.clusterHotKey : attr);
  }
}

// An empty list, since its items come only when the program runs, saying
// so in its first column; a divider closes every column but the last.
void DrawListBox(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter) {
  const CellRect bounds = BoundsOf(control);
  const int w = bounds.Width();
  if (w <= 0 || bounds.Height() <= 0) return;
  painter.Fill(WholeView(bounds), U' ', colours.listBox);
  const int columns = std::max<int>(1, control.As<ListBoxFields>().columns);
  const int columnWidth = w / columns + 1;
  constexpr std::string_view kEmptyList = "<empty>";
  painter.Text(1, 0, kEmptyList.substr(0, static_cast<std::size_t>(std::max(0, columnWidth - 2))),
               colours.listBox);
  const CellRect visible = painter.Visible();
  for (int c = 1; c < columns && c * columnWidth - 1 < visible.right; ++c) {
    painter.Fill({c * columnWidth - 1, 0, c * columnWidth, bounds.Height()}, U'\u2502',
                 colours.listDivider);
  }
}

// One column wide is an upright bar; anything wider lies across.
void DrawScrollBar(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter) {
  const CellRect bounds = BoundsOf(control);
  const int w = bounds.Width();
  const int h = bounds.Height();
  if (w <= 0 || h <= 0) return;
  painter.Fill(WholeView(bounds), U'\u2592', colours.scrollPage);
  const bool upright = w == 1;
  const int length = upright ? h : w;
  auto along = [&](int at, char32_t glyph) {
    if (upright) {
      painter.Put(0, at, glyph, colours.scrollControls);
    } else {
      painter.Fill({at, 0, at + 1, h}, glyph, colours.scrollControls);
    }
  };
  along(0, upright ? U'\u25B2' : U'\u25C4');
  if (length >= 2) along(length - 1, upright ? U'\u25BC' : U'\u25BA');
  if (length >= 3) along(1, U'\u25A0');
}

// A kind the target library does not offer: a hatched box with its type
// name and, where the kind has one, its text (on the next row, or after the
// name in a box of one row), so it is seen and not mistaken for a working
// control.
void DrawUnsupported(const ScriptItem& control, const DialogColours& colours,
                     ViewPainter& painter) {
  const CellRect bounds = BoundsOf(control);
  painter.Fill(WholeView(bounds), U'\u2592', colours.unsupported);
  const int end = painter.Text(painter.Text(0, 0, "!", colours.unsupportedName), 0,
                               control.typeName, colours.unsupportedName);
  std::string_view text;
  if (control.kind == kColorTextKind) text = control.As<StaticTextFields>().text.View();
  if (control.kind == kNumericKind) text = control.As<NumericFields>().spareText.View();
  if (text.empty()) return;
  if (bounds.Height() >= 2) {
    painter.Text(0, 1, text, colours.unsupportedName);
  } else {
    painter.Text(painter.Text(end, 0, " ", colours.unsupportedName), 0, text,
                 colours.unsupportedName);
  }
}

}  // namespace

void DrawControl(const ScriptItem& control, const DialogColours& colours, ViewPainter& painter) {
  if (!IsItemKind(control.kind) || !KindOf(control.kind).supported) {
    DrawUnsupported(control, colours, painter);
    return;
  }
  switch (control.kind) {
    case kButtonKind: DrawButton(control, colours, painter); break;
    case kStaticTextKind: DrawStaticText(control, colours, painter); break;
    case kInputLineKind: painter.Fill(WholeView(BoundsOf(control)), U' ', colours.inputLine); break;
    case kLabelKind: DrawLabel(control, colours, painter); break;
    case kHistoryKind: DrawHistory(colours, painter); break;
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind: DrawCluster(control, colours, painter); break;
    case kListBoxKind: DrawListBox(control, colours, painter); break;
    case kMemoKind: painter.Fill(WholeView(BoundsOf(control)), U' ', colours.memo); break;
    case kScrollBarKind: DrawScrollBar(control, colours, painter); break;
  }
}

namespace {

// Draws `dialog`, then its controls in file order (`controls` calls its
// argument with each), or only the one at `only`; returns that one's
// painter's visible part on the screen, and in `shownParts` (when given)
// every drawn control's. With `within`, a control none of whose cells fall
// in it is left out: its painter could change none of them.
template <typename Controls>
CellRect DrawScreen(const ScriptItem& dialog, Controls&& controls, const std::size_t* only,
                    ScreenGrid& grid, std::vector<CellRect>* shownParts = nullptr,
                    const CellRect* within = nullptr) {
  const DialogColours& colours = ColoursForPalette(dialog.As<DialogFields>().palette);
  const CellRect bounds = BoundsOf(dialog);
  ViewPainter painter(grid, bounds.left, bounds.top, bounds);
  DrawFrame(dialog, colours, painter);
  CellRect shown;
  std::size_t next = 0;
  controls([&](const ScriptItem& control) {
    const std::size_t index = next++;
    if (only != nullptr && index != *only) return;
    const CellRect generated = GeneratedBoundsOf(control);
    if (within != nullptr &&
        within
            ->Intersect({bounds.left + generated.left, bounds.top + generated.top,
                         bounds.left + generated.right, bounds.top + generated.bottom})
            .Empty()) {
      return;
    }
    ViewPainter view = painter.Sub(generated);
    DrawControl(control, colours, view);
    const CellRect visible = view.Visible();
    CellRect part;
    if (!visible.Empty()) {
      part = {bounds.left + control.left + visible.left, bounds.top + control.top + visible.top,
              bounds.left + control.left + visible.right,
              bounds.top + control.top + visible.bottom};
      shown = part;
    }
    if (shownParts != nullptr) shownParts->push_back(part);
  });
  return shown;
}

CellRect DrawScreen(const LoadedScript& script, const std::size_t* only, ScreenGrid& grid,
                    std::vector<CellRect>* shownParts = nullptr) {
  return DrawScreen(
      script.dialogItem,
      [&](auto&& each) {
        for (const ScriptItem& control : script.controlItems) each(control);
      },
      only, grid, shownParts);
}

}  // namespace

std::vector<CellRect> DrawDialogScreen(const LoadedScript& script, ScreenGrid& grid) {
  std::vector<CellRect> shownParts;
  shownParts.reserve(script.controlItems.size());
  DrawScreen(script, nullptr, grid, &shownParts);
  return shownParts;
}

void DrawDialogScreen(const ScriptItem& dialog, const std::vector<const ScriptItem*>& controls,
                      const CellRect& within, ScreenGrid& grid) {
  DrawScreen(
      dialog,
      [&](auto&& each) {
        for (const ScriptItem* control : controls) each(*control);
      },
      nullptr, grid, nullptr, &within);
}

std::string_view KindName(ItemKind kind) {
  return IsItemKind(kind) ? KindOf(kind).description : "unknown kind";
}

std::string ControlDescription(const ScriptItem& control, std::size_t number) {
  std::string text =
      "control " + std::to_string(number) + ": " + std::string(KindName(control.kind));
  // A kind the target library lacks is drawn hatched; the hover says why.
  if (IsItemKind(control.kind) && !KindOf(control.kind).supported) text += " (unsupported)";
  for (const StoredText* name : {&control.className, &control.varName}) {
    if (name->empty()) continue;
    text += ", ";
    for (const char c : name->View()) AppendUtf8(text, DisplayGlyph(static_cast<unsigned char>(c)));
  }
  return text;
}

CellRect DrawOneControl(const LoadedScript& script, std::size_t index, ScreenGrid& grid) {
  const CellRect shown = DrawScreen(script, &index, grid);
  if (shown.Empty()) return {};
  const CellRect dialog = BoundsOf(script.dialogItem);
  return CellRect{shown.left - 1, shown.top - 1, shown.right + 1, shown.bottom + 1}
      .Intersect(dialog)
      .Intersect(grid.Whole());
}

}  // namespace dlg
