#include "dlgedit/script_saving.h"

namespace dlg {

std::string SaveScriptFile(const LoadedScript&, const std::string&) {
  return "this build has no script writer yet";
}

}  // namespace dlg
