// Completing the names the programs are given.
#pragma once

#include <string>
#include <string_view>

namespace dlg {

// The path with `extension` (".SCP", ".SRC") put in when it has none;
// otherwise the path exactly as typed. A lone full stop counts as an
// extension.
std::string AddDefaultExtension(std::string_view path, std::string_view extension);

}  // namespace dlg
