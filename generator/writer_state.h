// What the writing of one source file carries from step to step: set by the
// dialog-level code, read by the control emitters.
#pragma once

#include <cstddef>
#include <string>

namespace dlg {

inline constexpr std::size_t kDialogVarNameMax = 50;

struct WriterState {
  std::string dialogVarName;    // the dialog's varName, at most 50 characters
  bool recordOpen = false;      // the data-record header has been written
  bool control1Needed = false;  // a memo uses the general variable Control1
};

}  // namespace dlg
