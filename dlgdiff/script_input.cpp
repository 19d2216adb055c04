#include "dlgdiff/script_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/message_capture.h"
#include "common/run_exit.h"
#include "scriptreader/script_loader.h"

namespace dlg {
namespace {

// A script's line as the report echoes it: on a terminal every byte that
// is no printable ASCII becomes '?', one cell for one byte so the caret
// below still points where it did, and no byte of the file reaches the
// terminal as a control.
std::string EchoedLine(std::string line, bool onTerminal) {
  if (!onTerminal) return line;
  for (char& c : line) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code >= 127) c = '?';
  }
  return line;
}

}  // namespace

void FailDiff(MessageOutput& messages, const std::string& text) {
  messages.WriteLine("dlgdiff: " + text);
  EndRun(kDiffTrouble);
}

void LoadDiffInput(const std::string& name, LoadedScript& script, MessageOutput& messages) {
  const int fd = Host().openat(AT_FDCWD, name.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) FailDiff(messages, name + ": " + std::strerror(errno));
  HostFile file(fd);
  struct stat info {};
  if (Host().fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    FailDiff(messages, name + ": " + std::strerror(EISDIR));
  }
  std::optional<MessageCapture> capture;
  try {
    capture.emplace();
  } catch (const MessageCaptureUnavailable& unavailable) {
    FailDiff(messages, name + ": cannot take its report from the loader: " +
                           std::strerror(unavailable.error));
  }
  try {
    LoadScriptFrom(std::move(file), name, capture->Output(), script);
  } catch (const RunExit&) {
    // The translator's report: one line, or the script's line as read and
    // the error under the place it stopped, which stay lines of their own.
    const std::vector<std::string> report = capture->Lines();
    if (report.size() == 1) FailDiff(messages, name + ": " + report[0]);
    messages.WriteLine("dlgdiff: " + name + ":");
    const bool onTerminal = ::isatty(STDERR_FILENO) == 1;
    for (const std::string& line : report) messages.WriteLine(EchoedLine(line, onTerminal));
    EndRun(kDiffTrouble);
  }
}

}  // namespace dlg
