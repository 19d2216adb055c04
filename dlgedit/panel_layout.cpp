#include "dlgedit/panel_layout.h"

#include <algorithm>

namespace dlg {

PanelLayout LayOutPanels(int width, int height) {
  PanelLayout layout;
  if (width < kMinimumColumns || height < kMinimumRows) return layout;
  layout.fits = true;
  const int bodyTop = 1;
  const int bodyBottom = height - 1;
  layout.title = {0, 0, width, 1};
  layout.status = {0, height - 1, width, height};
  // Two side columns of at least 32 when the surface keeps 80 beside them.
  constexpr int kWideColumn = 32;
  if (width - kScreenColumns >= 2 * kWideColumn) {
    const int side = std::min((width - kScreenColumns) / 2, 40);
    const int split = bodyTop + (bodyBottom - bodyTop) * 3 / 5;
    layout.surface = {0, bodyTop, width - 2 * side, bodyBottom};
    layout.objects = {width - 2 * side, bodyTop, width - side, split};
    layout.problems = {width - 2 * side, split, width - side, bodyBottom};
    layout.properties = {width - side, bodyTop, width, bodyBottom};
    return layout;
  }
  // One side column that grows with the screen: the surface reaches the
  // text mode's 80 columns as soon as there is room for both. The panel
  // has the most rows: a button's fields are 25.
  const int side = std::clamp(width - kScreenColumns, 26, 40);
  const int body = bodyBottom - bodyTop;
  const int objectsEnd = bodyTop + body * 3 / 10;
  const int problemsTop = bodyBottom - body / 4;
  layout.surface = {0, bodyTop, width - side, bodyBottom};
  layout.objects = {width - side, bodyTop, width, objectsEnd};
  layout.properties = {width - side, objectsEnd, width, problemsTop};
  layout.problems = {width - side, problemsTop, width, bodyBottom};
  return layout;
}

}  // namespace dlg
