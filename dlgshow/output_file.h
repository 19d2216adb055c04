// Writing an output whole or not at all. A named file is written under a
// temporary name beside it and renamed over the target only once every byte
// is stored, so a failed run never leaves a partial picture, and an older
// file of that name survives it. A keyboard break or termination request
// that comes meanwhile takes effect once the temporary file is gone.
//
// One function, so that a shared facility of the same rules can take its
// place.
#pragma once

#include <string>
#include <string_view>

#include "common/message_output.h"

namespace dlg {

// Writes `bytes` to `path`, or to standard output for "-". A failure is
// reported on `messages` ("dlgshow: cannot write ...") and ends the run
// with exit code 1, the temporary file removed.
void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages);

}  // namespace dlg
