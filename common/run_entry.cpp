/*
 * Turns the way a body ends into an exit code, with both entry points sharing Guarded.
 */
#include "common/run_entry.h"

#include <new>

#include "common/run_exit.h"
#include "common/run_services.h"
#include "common/signal_handlers.h"

namespace dlg {
namespace {

template <typename Run>
int Guarded(MessageOutput& messages, const Run& run) {
  // OutOfMemory itself throws RunExit, which a handler beside it on the same try would not catch,
  // so the outer try turns it into the code.
  try {
    try {
      run();
      return 0;
    } catch (const std::bad_alloc&) {
      OutOfMemory(messages);
    }
  } catch (const RunExit& exit) {
    return exit.code;
  }
}

}  // namespace

int RunGuarded(RunBody body, const std::vector<std::string>& args, MessageOutput& messages) {
  return Guarded(messages, [&] { body(args, messages); });
}

int RunFromCommandLine(RunBody body, int argc, char** argv, MessageOutput messages) {
  InstallSignalHandlers();
  return Guarded(messages, [&] {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    body(args, messages);
  });
}

}  // namespace dlg
