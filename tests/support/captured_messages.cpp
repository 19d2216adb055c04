/*
 * Collects a call's messages through a file and turns a RunExit into plain result fields.
 */
#include "tests/support/captured_messages.h"

#include "common/host_file.h"
#include "common/run_exit.h"

namespace dlgtest {

CapturedRun CaptureMessages(const TempDir& dir,
                            const std::function<void(dlg::MessageOutput&)>& body) {
  const std::string name = (dir / "messages.txt").string();
  CapturedRun run;
  {
    dlg::HostFile file;
    if (dlg::CreateNew(name, file) != dlg::kNoError) throw std::runtime_error("no message file");
    dlg::MessageOutput messages;
    messages.RedirectTo(std::move(file), name);
    try {
      body(messages);
    } catch (const dlg::RunExit& exit) {
      run.ended = true;
      run.exitCode = exit.code;
    }
  }
  // Read only after the block above has destroyed the message stream, which until then owns the
  // file.
  run.messages = ReadFileBytes(name);
  return run;
}

}  // namespace dlgtest
