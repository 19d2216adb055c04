// Where dlgdiff's results go: standard output, or a file that is replaced
// only once it is complete (the common output file).
#pragma once

#include <string>
#include <string_view>

#include "common/host_file.h"
#include "common/message_output.h"

namespace dlg {

// Writes `bytes` to standard output; a reader that stops reading (a
// closed pipe) ends the run quietly. On a terminal every byte that would
// act on it, but the line ends, is shown as an escape.
void WriteDiffStandardOutput(std::string_view bytes, MessageOutput& messages);

// Writes `bytes` to the file `path`, named as typed, which may not be one
// of `keepApart` (the run's inputs). With `png`, a path that leads to a
// terminal (/dev/tty, a link to one) is refused.
void WriteDiffFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                   KeptApart keepApart, bool png = false);

}  // namespace dlg
