// The session's side of trying the dialog: F9 starts a trial on the
// document as it stands, the keys go to it until Esc, and the surface
// shows the focus, the typed texts and the marks the user set.
#include <algorithm>

#include "dlgedit/edit_session.h"
#include "dlgedit/utf8_text.h"
#include "screen/dos_glyphs.h"
#include "screen/screen_grid.h"

namespace dlg {
namespace {

constexpr std::string_view kTrialHint =
    "Trying the dialog: Tab, Shift-Tab, Alt+letter, Space, arrows, typing; Esc ends.";

}  // namespace

// A document without controls is refused before anything changes, so the focus and the mode stay
// as they were.
void EditSession::StartTrying() {
  if (editor_.Doc().Size() == 0) {
    view_.status = "The dialog has no controls to try.";
    return;
  }
  panel_.StopEditing();
  view_.focus = Focus::kSurface;
  view_.mode = EditMode::kTry;
  try_.emplace(editor_.Doc());
  view_.status = std::string(kTrialHint);
}

// Needs the trial that StartTrying puts in try_. A false answer from its HandleKey is what ends
// the trial and brings the normal mode back.
void EditSession::HandleTryKey(const Key& key) {
  if (try_->HandleKey(key)) {
    view_.status = try_->Message().empty() ? std::string(kTrialHint) : try_->Message();
    return;
  }
  // Read before reset(), which destroys the trial and the values with it.
  const std::vector<std::string> values = try_->RecordValues();
  try_.reset();
  view_.mode = EditMode::kNormal;
  if (values.empty()) {
    view_.status = "Tried; the dialog fills no data record.";
    return;
  }
  std::string shown = "Data record:";
  for (const std::string& value : values) shown += " " + value;
  view_.status = shown;
}

// Draws over a surface that is already there: put changes the glyph and passes on the attribute it
// finds. Needs a trial in try_.
void EditSession::DrawTrial(const PanelLayout& layout, TermGrid& grid) const {
  const Document& document = editor_.Doc();
  const ScriptItem& dialog = document.Dialog();
  const CellRect& area = layout.surface;
  // The grid cell of a cell of the dialog's interior, if the surface shows it.
  auto place = [&](int column, int row) -> std::optional<std::pair<int, int>> {
    // With area.left 20, dialog.left 10 and surfaceX 5, column 3 of the dialog lands on x 28.
    const int x = area.left + dialog.left + column - view_.surfaceX;
    const int y = area.top + dialog.top + row - view_.surfaceY;
    if (!area.Contains(x, y)) return std::nullopt;
    return std::pair{x, y};
  };
  auto put = [&](int column, int row, char32_t glyph) {
    if (const auto at = place(column, row)) {
      grid.Put(at->first, at->second, glyph, grid.At(at->first, at->second).attr);
    }
  };
  for (std::size_t i = 0; i < document.Size(); ++i) {
    const ScriptItem& control = document.Control(i);
    const TryMode::State& state = try_->StateOf(i);
    if (control.kind == kInputLineKind) {
      int column = control.left + 1;
      for (const char32_t c : DecodeUtf8(state.text)) {
        // The text keeps clear of the control's first and last cell. A line from left 5 to right
        // 15 shows eight characters, in columns 6 to 13, and the rest is cut.
        if (column >= control.right - 1) break;
        put(column++, control.top, c);
      }
    } else if (control.kind == kCheckBoxesKind || control.kind == kRadioButtonsKind ||
               control.kind == kMultiStateKind) {
      const ClusterFields& own = control.As<ClusterFields>();
      // Items run down a column, and the next column starts six cells after the widest text of the
      // one before. With 3 rows and a widest text of 5, item 3 opens a column at columnX 11.
      const int rows = std::max(1, BoundsOf(control).Height());
      int columnX = 0;
      int columnWidth = 0;
      for (std::size_t item = 0; item < own.items.size(); ++item) {
        const int row = static_cast<int>(item % static_cast<std::size_t>(rows));
        if (item > 0 && row == 0) {
          columnX += columnWidth + 6;
          columnWidth = 0;
        }
        columnWidth = std::max(columnWidth, HotTextWidth(own.items[item].View()));
        char32_t mark = U' ';
        if (control.kind == kCheckBoxesKind) {
          // One bit an item: value 5 marks items 0 and 2. Items from 32 on stay blank.
          if (item < 32 && (state.value >> item & 1) != 0) mark = U'X';
        } else if (control.kind == kRadioButtonsKind) {
          if (state.value == item) mark = U'\u2022';
        } else {
          // The low byte of the flags is the mask for one item's state, the bits above it the
          // distance between items. Flags 0x0203 with value 9 give item 0 state 1 and item 1 state
          // 2.
          const unsigned flags = own.clusterFlags;
          const unsigned shift = flags >> 8u;
          const unsigned at = static_cast<unsigned>(item) * shift;
          const std::size_t now =
              shift == 0 || at >= 32 ? 0 : (state.value >> at) & (flags & 0xFFu);
          const std::string_view states = own.states.View();
          // A state with no character in the states text leaves the mark blank.
          if (now < states.size()) mark = DisplayGlyph(static_cast<unsigned char>(states[now]));
        }
        put(control.left + columnX + 2, control.top + row, mark);
      }
    }
  }
  // The focused control in reverse video, as the selection is on the surface.
  if (const std::optional<std::size_t> focused = try_->Focused()) {
    const ScriptItem& control = document.Control(*focused);
    for (int row = control.top; row < control.bottom; ++row) {
      const int y = area.top + dialog.top + row - view_.surfaceY;
      if (y < area.top || y >= area.bottom) continue;
      grid.Reverse(std::max(area.left, area.left + dialog.left + control.left - view_.surfaceX),
                   std::min(area.right, area.left + dialog.left + control.right - view_.surfaceX),
                   y);
    }
  }
}

}  // namespace dlg
