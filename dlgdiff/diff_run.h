// The dlgdiff run: the command line, the scripts loaded, the comparison or
// the merge, and the exit code as diff gives it: 0 for no change, 1 for
// changes (a merge's conflicts), 2 for trouble.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"

namespace dlg {

inline constexpr const char* kDiffVersion = "1.0";

// Runs dlgdiff on `args`; messages go to `messages`, the comparison to
// standard output or the named file. Never throws RunExit.
int RunDiff(const std::vector<std::string>& args, MessageOutput& messages);

// The program entry: messages on standard error, lines ended by LF.
int RunDiff(int argc, char** argv);

}  // namespace dlg
