// Writing a picture whole or not at all, through the shared outputs that are
// replaced only when complete: a failed run never leaves a partial picture,
// and an older file of that name survives it.
#pragma once

#include <string>
#include <string_view>

#include "common/host_file.h"
#include "common/message_output.h"

namespace dlg {

// How one picture of a run is written.
struct PictureWrite {
  // PNG bytes, which never go to a terminal, whatever name leads there.
  bool png = false;
  // More of the run follows (a gallery's next picture): the terminating
  // signals wait across the rename only, not to the end of the process.
  bool runGoesOn = false;
  // Why an output that is one of the inputs is refused.
  std::string_view overInput = "it is the file being shown";
};

// Writes `bytes` to the host path `path`, used exactly as typed (standard
// output is the run's own, for a reader that may stop reading). The output
// may be none of `inputs`, the files the run shows. A failure is reported on
// `messages` ("dlgshow: cannot write ...") and ends the run with exit code 1.
void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                     KeptApart inputs, const PictureWrite& how = {});

}  // namespace dlg
