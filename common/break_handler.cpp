/*
 * Sets the process-wide handling of SIGINT and SIGPIPE.
 */
#include "common/break_handler.h"

#include <signal.h>
#include <unistd.h>

#include "common/run_exit.h"

namespace dlg {
namespace {
// _exit is async-signal-safe; it runs no destructors and flushes no stdio buffers.
extern "C" void OnBreak(int) { ::_exit(kBreakExitCode); }
}  // namespace

void InstallBreakHandler() {
  struct sigaction action = {};
  action.sa_handler = OnBreak;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace dlg
