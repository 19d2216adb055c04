// Opening a script for the editor: the translator's name rules and checks,
// so the designer never shows a script the translator would reject. Part of
// the editor core: the run, the tests and the picture tool open alike.
#pragma once

#include <string>

#include "common/message_output.h"
#include "designer/editor.h"

namespace dlg {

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

}  // namespace dlg
