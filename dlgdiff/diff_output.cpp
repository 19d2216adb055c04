#include "dlgdiff/diff_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/host_file.h"
#include "common/run_exit.h"
#include "common/terminal_text.h"
#include "common/whole_output.h"
#include "dlgdiff/script_input.h"

namespace dlg {
namespace {

// A program killed by SIGPIPE shows this status.
constexpr int kBrokenPipeExit = 128 + 13;

[[noreturn]] void FailWrite(const std::string& path, const std::string& reason,
                            MessageOutput& messages) {
  FailDiff(messages, "cannot write " + path + ": " + reason);
}

}  // namespace

void WriteDiffStandardOutput(std::string_view bytes, MessageOutput& messages) {
  // The words hold the scripts' names as they are: on a terminal no byte
  // of them may act on it.
  std::string shown;
  if (IsTerminal(STDOUT_FILENO)) {
    shown = TerminalShownLines(bytes);
    bytes = shown;
  }
  errno = 0;
  if (WriteAll(STDOUT_FILENO, bytes.data(), bytes.size()) == bytes.size()) return;
  if (errno == EPIPE) EndRun(kBrokenPipeExit);
  FailWrite("standard output", std::strerror(errno != 0 ? errno : EIO), messages);
}

void WriteDiffFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                   KeptApart keepApart, bool png) {
  const std::string failure =
      WriteWholeOutput(path, bytes, keepApart, "dlgdiff: ", "it is one of the inputs",
                       {png ? "a PNG is not written to a terminal" : ""});
  if (!failure.empty()) FailWrite(path, failure, messages);
}

}  // namespace dlg
