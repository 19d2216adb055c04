// The scripts dlgdiff reads, by their host names as typed. A file that
// cannot be read, or is no script, is reported with the report the
// translator gives for it, after the file's name, and ends the run as
// trouble (exit code 2).
#pragma once

#include <string>

#include "common/message_output.h"
#include "scriptreader/loaded_script.h"

namespace dlg {

inline constexpr int kDiffSame = 0;
inline constexpr int kDiffChanged = 1;
inline constexpr int kDiffTrouble = 2;

// Writes "dlgdiff: TEXT" and ends the run as trouble.
[[noreturn]] void FailDiff(MessageOutput& messages, const std::string& text);

void LoadDiffInput(const std::string& name, LoadedScript& script, MessageOutput& messages);

}  // namespace dlg
