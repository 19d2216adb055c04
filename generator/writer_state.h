// What the control emitters read from the dialog level while the source is
// written: set once, before the first control, and never changed.
#pragma once

#include <cstddef>
#include <string>

namespace dlg {

inline constexpr std::size_t kDialogVarNameMax = 50;
// The function's name in its result line is cut to this many characters.
inline constexpr std::size_t kResultNameMax = 30;

struct WriterState {
  std::string dialogVarName;  // the dialog's varName, at most 50 characters
};

}  // namespace dlg
