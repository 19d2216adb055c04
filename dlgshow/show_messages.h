// The messages of one input: what the script loader reports, caught so it
// can be told with the input's name in front, and echoed script lines made
// safe for a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/message_capture.h"
#include "common/message_output.h"

namespace dlg {

// A failure of one input: the lines to show, the first (after "dlgshow: ")
// naming the input, any others the script's own bytes as the loader echoed
// them; and the exit code it gives a run of that input alone.
struct InputFailure {
  std::vector<std::string> lines;
  int code;
};

// A script line as the report echoes it: on a terminal every byte below 32,
// 127 and every byte above it shown as its glyph in the display character
// set (one cell each, so the caret line still points at the right column);
// elsewhere the bytes as they are.
std::string ShownLine(std::string_view bytes, bool onTerminal);

}  // namespace dlg
