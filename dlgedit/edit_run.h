// The dlgedit run: the command line, the problems report of --check, and
// the session on the terminal.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"
#include "dlgedit/script_opening.h"

namespace dlg {

inline constexpr const char* kEditVersion = "1.0";

// Runs dlgedit on `args`; messages go to `messages`. Never throws RunExit.
int RunEdit(const std::vector<std::string>& args, MessageOutput& messages);

// The program entry: messages on standard error, lines ended by LF.
int RunEdit(int argc, char** argv);

}  // namespace dlg
