// The frame every program run shares: the arguments, the signal handlers,
// and the one place where an ending run (RunExit) or a failed memory
// request becomes the exit code.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"

namespace dlg {

// A program run: it returns when it completes (exit code 0) and ends in
// every other case through EndRun.
using RunBody = void (*)(const std::vector<std::string>& args, MessageOutput& messages);

// Runs `body`; returns 0 when it completes, the code of a RunExit it ends
// with, or 1 after "Out of memory" when a memory request fails.
int RunGuarded(RunBody body, const std::vector<std::string>& args, MessageOutput& messages);

// The program entry: installs the signal handlers, then runs `body` on the
// command-line arguments (without the program name) with `messages`, the
// console by default. The argument list is built inside the guard, so a
// memory request that fails there is reported like any other.
int RunFromCommandLine(RunBody body, int argc, char** argv, MessageOutput messages = {});

}  // namespace dlg
