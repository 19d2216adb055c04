#include "dlgdiff/script_input.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/message_capture.h"
#include "common/run_exit.h"
#include "common/terminal_text.h"
#include "scriptreader/script_loader.h"

namespace dlg {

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
    std::vector<std::string> report = capture->Lines();
    if (report.size() == 1) FailDiff(messages, name + ": " + report[0]);
    // On a terminal the messages show the echoed line's acting bytes as
    // escapes, and the caret line moves with them.
    if (report.size() == 2 && messages.ShowsEscapes()) {
      report[1] = CaretLineShown(report[0], std::move(report[1]));
    }
    messages.WriteLine("dlgdiff: " + name + ":");
    for (const std::string& line : report) messages.WriteLine(line);
    EndRun(kDiffTrouble);
  }
}

}  // namespace dlg
