// Two drawn screens of one dialog, before and after a change, as one
// picture: side by side, or the new screen alone with the old outlines on
// it, each changed control marked and the words of the change beside them.
//
// Marks: an added control outlined in green on the new screen, a removed
// one in red on the old screen, a moved or resized one in yellow on both
// with its old outline dashed on the new screen, one whose other fields
// changed in cyan. Each mark's title (the SVG <title>, a tooltip in a
// browser) is the caller's words for that control.
#pragma once

#include <string>
#include <vector>

#include "screen/console_font.h"
#include "screen/grid_image.h"
#include "screen/screen_grid.h"

namespace dlg {

enum class ChangeMarkKind { kAdded, kRemoved, kMoved, kChanged };

struct ChangeMark {
  ChangeMarkKind kind = ChangeMarkKind::kChanged;
  CellRect oldCells;  // where the old screen shows the control (not for an added one)
  CellRect newCells;  // where the new screen shows it (not for a removed one)
  std::string title;  // UTF-8 lines, each ended by LF
  // The SVG tints what a solid outline holds, so the whole control answers
  // the pointer; a mark around others (the dialog) is left clear.
  bool tinted = true;
};

struct ChangeScreens {
  ScreenGrid oldScreen;
  ScreenGrid newScreen;
  std::string oldLabel;  // the names shown above each screen, host bytes
  std::string newLabel;
  // How far the dialog moved, in cells: an old outline drawn on the new
  // screen moves with it, so it stays where the control was in the dialog.
  int shiftX = 0;
  int shiftY = 0;
  std::vector<ChangeMark> marks;
  std::vector<std::string> notes;  // UTF-8 lines listed beside the screens
  bool overlay = false;            // the new screen alone, old outlines on it
};

// The picture laid out as cells, with the outlines to draw over them; the
// SVG and the PNG forms draw this one layout.
struct ChangeLayout {
  ScreenGrid grid;
  std::vector<CellOutline> outlines;
  std::vector<std::size_t> outlineMark;  // for each outline, its mark in ChangeScreens::marks
};

ChangeLayout LayOutChange(const ChangeScreens& screens);

// The picture as SVG: the cells as SvgGrid draws them, each mark a group
// "mark-N" (from 1, in the order given) with its title and outlines.
std::string ChangeSvg(const ChangeScreens& screens);

// The picture as PNG through the console font, `scale` times enlarged.
std::string ChangePng(const ChangeScreens& screens, const ConsoleFont& font, int scale);

// The display colour of a kind of mark.
int MarkColour(ChangeMarkKind kind);

}  // namespace dlg
