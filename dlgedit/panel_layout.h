// Where each panel sits on a screen of a given size: the title line on top,
// the status line at the bottom, the design surface (or the generated
// source, or the help) on the left; on the right the object list, the
// property panel (or the widget box) and the problems list, stacked in one
// column, or with the property panel in a column of its own on a screen
// wide enough for both beside the text mode's 80 columns.
#pragma once

#include "screen/screen_grid.h"

namespace dlg {

inline constexpr int kMinimumColumns = 80;
inline constexpr int kMinimumRows = 25;

struct PanelLayout {
  bool fits = false;  // false: the screen is too small for the editor
  CellRect title;
  CellRect surface;  // also the source pane and the help
  CellRect objects;
  CellRect properties;  // also the widget box
  CellRect problems;
  CellRect status;
};

PanelLayout LayOutPanels(int columns, int rows);

}  // namespace dlg
