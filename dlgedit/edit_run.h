// The dlgedit run: the command line, opening the script with the
// translator's name rules and checks, the problems report of --check, and
// the session on the terminal.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"
#include "designer/editor.h"

namespace dlg {

inline constexpr const char* kEditVersion = "1.0";

// Exit codes besides 0: a script that cannot be opened (or, with --check,
// has problems), and a command line that cannot be used or a file that is
// missing or no script under --check.
inline constexpr int kEditFailed = 1;
inline constexpr int kEditUsageError = 2;

// Loads the script `name` into `editor`. Returns false, writing nothing,
// when no such file exists; a script the translator rejects is reported on
// `messages` as the translator reports it, the file named, and the run
// ends with `failCode`.
bool OpenScript(const std::string& name, MessageOutput& messages, Editor& editor,
                int failCode);

// Runs dlgedit on `args`; messages go to `messages`. Never throws RunExit.
int RunEdit(const std::vector<std::string>& args, MessageOutput& messages);

// The program entry: messages on standard error, lines ended by LF.
int RunEdit(int argc, char** argv);

}  // namespace dlg
