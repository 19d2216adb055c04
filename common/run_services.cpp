/*
 * Reports a failed open or memory request on the run's message stream, then ends the run.
 */
#include "common/run_services.h"

#include <string>

#include "common/host_file.h"
#include "common/run_exit.h"

namespace dlg {

void CheckFileOpen(MessageOutput& messages, int errorCode, std::string_view name) {
  if (errorCode == kNoError) return;
  std::string message;
  if (errorCode == kFileNotFound) {
    message = "Can't find ";
  } else {
    message = "I/O Error " + std::to_string(errorCode) + " in file ";
  }
  message += name;
  // If this write fails, Write ends the run itself with 101, not 1.
  messages.Write(message);
  EndRun(kReportedFailure);
}

void OutOfMemory(MessageOutput& messages) {
  messages.WriteLine("Out of memory");
  EndRun(kReportedFailure);
}

}  // namespace dlg
