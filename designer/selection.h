// What the editor's commands act on: the dialog itself, or one or more of
// its controls.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace dlg {

struct Selection {
  // Indices in creation order, in the order they were picked; the first is
  // the primary control, the one the format commands (align, same width,
  // same height, same size) take as the model. Empty means the dialog.
  std::vector<std::size_t> controls;

  bool IsDialog() const { return controls.empty(); }
  bool Contains(std::size_t index) const {
    return std::find(controls.begin(), controls.end(), index) != controls.end();
  }
  // Adds `index` at the end, or takes it out where it is already.
  void Toggle(std::size_t index) {
    const auto found = std::find(controls.begin(), controls.end(), index);
    if (found != controls.end())
      controls.erase(found);
    else
      controls.push_back(index);
  }
  // The primary control; the selection must hold controls.
  std::size_t Primary() const { return controls.front(); }
  bool operator==(const Selection&) const = default;
};

}  // namespace dlg
