// Completing the names DLGWEAVE is given.
#pragma once

#include <string>
#include <string_view>

namespace dlg {

// The path with `extension` (".SCP", ".SRC") put in when it has none. The
// name part comes back cut to 8 characters and the extension to 4; the
// directory part is kept whole. A lone full stop counts as an extension.
std::string AddDefaultExtension(std::string_view path, std::string_view extension);

}  // namespace dlg
