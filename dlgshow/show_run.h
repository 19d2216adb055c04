// The dlgshow run: the command line, loading the script or the bitmap,
// drawing it and writing it out, and the exit code.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"

namespace dlg {

inline constexpr const char* kShowVersion = "1.0";

// Exit codes besides 0: a script, bitmap or file that fails, a command
// line that cannot be used, and a dialog that lies wholly outside the
// screen (its picture, blank, is still written).
inline constexpr int kShowFailed = 1;
inline constexpr int kShowUsageError = 2;
inline constexpr int kShowOffScreen = 3;

// Runs dlgshow on `args`; messages go to `messages`, drawings to standard
// output or the named file. Never throws RunExit.
int RunShow(const std::vector<std::string>& args, MessageOutput& messages);

// The program entry: messages on standard error, lines ended by LF.
int RunShow(int argc, char** argv);

}  // namespace dlg
