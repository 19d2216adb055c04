// The frame every program run shares: the arguments, the break handler, and
// the one place where an ending run (RunExit) or a failed memory request
// becomes the exit code.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"

namespace dlg {

using RunBody = int (*)(const std::vector<std::string>& args, MessageOutput& messages);

// Runs `body`; returns its exit code, the code of a RunExit it ends with,
// or 1 after "Out of memory" when a memory request fails.
int RunGuarded(RunBody body, const std::vector<std::string>& args, MessageOutput& messages);

// The program entry: installs the break handler, then runs `body` on the
// command-line arguments (without the program name) with console messages.
int RunFromCommandLine(RunBody body, int argc, char** argv);

}  // namespace dlg
