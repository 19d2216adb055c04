// How a run meets the host's process signals.
#pragma once

namespace dlg {

// A keyboard break (SIGINT) ends the program at once with exit code 255;
// a closed pipe on an output is a failed write, not a silent death.
void InstallBreakHandler();

}  // namespace dlg
