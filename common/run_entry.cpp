#include "common/run_entry.h"

#include <new>

#include "common/break_handler.h"
#include "common/run_exit.h"
#include "common/run_services.h"

namespace dlg {

int RunGuarded(RunBody body, const std::vector<std::string>& args, MessageOutput& messages) {
  try {
    try {
      return body(args, messages);
    } catch (const std::bad_alloc&) {
      OutOfMemory(messages);
    }
  } catch (const RunExit& exit) {
    return exit.code;
  }
}

int RunFromCommandLine(RunBody body, int argc, char** argv) {
  InstallBreakHandler();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  MessageOutput messages;
  return RunGuarded(body, args, messages);
}

}  // namespace dlg
