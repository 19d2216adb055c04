// Where each panel sits on a screen of a given size: the title line on top,
// the status line at the bottom, the design surface (or the generated
// source, or the help) on the left, the object list (or the property form,
// or the widget box) and the problems list on the right.
#pragma once

#include "screen/screen_grid.h"

namespace dlg {

inline constexpr int kMinimumColumns = 80;
inline constexpr int kMinimumRows = 25;

struct PanelLayout {
  bool fits = false;  // false: the screen is too small for the editor
  CellRect title;
  CellRect surface;  // also the source pane and the help
  CellRect objects;  // also the property form and the widget box
  CellRect problems;
  CellRect status;
};

PanelLayout LayOutPanels(int width, int height);

}  // namespace dlg
