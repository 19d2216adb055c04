// A program's whole output file written at once through the common output
// file: replaced only once complete, or not at all.
#pragma once

#include <string>
#include <string_view>

#include "common/host_file.h"

namespace dlg {

// What else holds for one whole output beside the rules every output keeps.
struct WholeOutputRules {
  // Not empty: bytes that must not drive a terminal (a PNG), refused with
  // this reason when the path leads to one, whatever its name.
  std::string_view onTerminal;
  // More of the run follows (a gallery's next picture): the terminating
  // signals wait across the rename only, not to the end of the process.
  bool runGoesOn = false;
};

// Writes `bytes` to the host path `path`, used exactly as typed, which may
// not be one of `keepApart`. Returns an empty text, or why the file was not
// written (`keptApart` when it is one of them); the file is then as it was.
// What a replaced file carried that the new one lacks is reported after
// `program` ("dlgshow: "), as ReportNotKept does.
std::string WriteWholeOutput(const std::string& path, std::string_view bytes, KeptApart keepApart,
                             std::string_view program, std::string_view keptApart,
                             const WholeOutputRules& rules = {});

}  // namespace dlg
