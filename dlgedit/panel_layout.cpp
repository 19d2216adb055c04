#include "dlgedit/panel_layout.h"

#include <algorithm>

namespace dlg {

PanelLayout LayOutPanels(int columns, int rows) {
  PanelLayout layout;
  if (columns < kMinimumColumns || rows < kMinimumRows) return layout;
  layout.fits = true;
  const int bodyTop = 1;
  const int bodyBottom = rows - 1;
  layout.title = {0, 0, columns, 1};
  layout.status = {0, rows - 1, columns, rows};
  // Two side columns of at least 32 when the surface keeps 80 beside them.
  constexpr int kWideColumn = 32;
  if (columns - kScreenColumns >= 2 * kWideColumn) {
    const int side = std::min((columns - kScreenColumns) / 2, 40);
    const int split = bodyTop + (bodyBottom - bodyTop) * 3 / 5;
    layout.surface = {0, bodyTop, columns - 2 * side, bodyBottom};
    layout.objects = {columns - 2 * side, bodyTop, columns - side, split};
    layout.problems = {columns - 2 * side, split, columns - side, bodyBottom};
    layout.properties = {columns - side, bodyTop, columns, bodyBottom};
    return layout;
  }
  // One side column that grows with the screen: the surface reaches the
  // text mode's 80 columns as soon as there is room for both. The panel
  // has the most rows: a button's fields are 25.
  const int side = std::clamp(columns - kScreenColumns, 26, 40);
  const int body = bodyBottom - bodyTop;
  const int objectsEnd = bodyTop + body * 3 / 10;
  const int problemsTop = bodyBottom - body / 4;
  layout.surface = {0, bodyTop, columns - side, bodyBottom};
  layout.objects = {columns - side, bodyTop, columns, objectsEnd};
  layout.properties = {columns - side, objectsEnd, columns, problemsTop};
  layout.problems = {columns - side, problemsTop, columns, bodyBottom};
  return layout;
}

}  // namespace dlg
