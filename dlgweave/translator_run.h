// The DLGWEAVE run: the command line, the load phase, the write phase and
// the exit code.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"

namespace dlg {

inline constexpr const char* kTranslatorVersion = "2.03";

// Runs the translator on `args` (script, source, optional error file) and
// returns the exit code. Messages go to `messages` until an error file is
// named. Never throws RunExit.
int RunTranslator(const std::vector<std::string>& args, MessageOutput& messages);

// The program entry: installs the signal handlers and runs on argv.
int RunTranslator(int argc, char** argv);

}  // namespace dlg
