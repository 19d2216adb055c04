/*
 * Copies a script's controls into a vector in their stored order, so that matching can index them.
 */
#include "dialogdiff/script_items.h"

namespace dlg {

std::vector<ScriptItem> ControlsOf(const LoadedScript& script) {
  std::vector<ScriptItem> controls;
  controls.reserve(script.controlItems.size());
  for (const ScriptItem& control : script.controlItems) controls.push_back(control);
  return controls;
}

}  // namespace dlg
