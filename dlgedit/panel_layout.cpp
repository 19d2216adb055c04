#include "dlgedit/panel_layout.h"

#include <algorithm>

namespace dlg {

PanelLayout LayOutPanels(int width, int height) {
  PanelLayout layout;
  if (width < kMinimumColumns || height < kMinimumRows) return layout;
  layout.fits = true;
  // The side column grows with the screen, and the surface reaches the
  // text mode's 80 columns as soon as there is room for both.
  const int side = std::clamp(width - kScreenColumns, 26, 40);
  const int bodyTop = 1;
  const int bodyBottom = height - 1;
  layout.title = {0, 0, width, 1};
  layout.status = {0, height - 1, width, height};
  layout.surface = {0, bodyTop, width - side, bodyBottom};
  const int split = bodyTop + (bodyBottom - bodyTop) * 3 / 5;
  layout.objects = {width - side, bodyTop, width, split};
  layout.problems = {width - side, split, width, bodyBottom};
  return layout;
}

}  // namespace dlg
