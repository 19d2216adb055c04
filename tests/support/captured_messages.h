// Running a library call whose messages are wanted: the messages go into a
// temporary file, and an ending run (RunExit) is caught and its code kept.
#pragma once

#include <functional>
#include <string>

#include "common/message_output.h"
#include "tests/support/program_runner.h"

namespace dlgtest {

struct CapturedRun {
  bool ended = false;  // the call ended the run
  int exitCode = 0;    // its code, when it did
  std::string messages;
};

// Calls `body` with a message stream that writes into a file of `dir`.
CapturedRun CaptureMessages(const TempDir& dir,
                            const std::function<void(dlg::MessageOutput&)>& body);

}  // namespace dlgtest
