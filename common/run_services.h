// Services every phase of a run shares: the check right after an open or
// create, and the report of a failed memory request.
#pragma once

#include <string_view>

#include "common/message_output.h"

namespace dlg {

// Returns when `errorCode` (of the open or create just made) is kNoError;
// otherwise writes "Can't find NAME" (code 2) or "I/O Error N in file NAME",
// without a line end, and ends the run with exit code 1.
void CheckFileOpen(MessageOutput& messages, int errorCode, std::string_view name);

// Writes "Out of memory" and ends the run with exit code 1.
[[noreturn]] void OutOfMemory(MessageOutput& messages);

}  // namespace dlg
