// Writing a picture whole or not at all, through the shared outputs that are
// replaced only when complete: a failed run never leaves a partial picture,
// and an older file of that name survives it.
#pragma once

#include <string>
#include <string_view>

#include "common/message_output.h"

namespace dlg {

// Writes `bytes` to the host path `path`, used exactly as typed (standard
// output is the run's own, for a reader that may stop reading). The output
// may not be `input`, the file being shown. A failure is reported on `messages` ("dlgshow: cannot write ...")
// and ends the run with exit code 1.
void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                     std::string_view input = {});

}  // namespace dlg
