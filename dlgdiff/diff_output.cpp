#include "dlgdiff/diff_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/output_file.h"
#include "common/run_exit.h"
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
  errno = 0;
  if (WriteAll(STDOUT_FILENO, bytes.data(), bytes.size()) == bytes.size()) return;
  if (errno == EPIPE) EndRun(kBrokenPipeExit);
  FailWrite("standard output", std::strerror(errno != 0 ? errno : EIO), messages);
}

void WriteDiffFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                   KeptApart keepApart) {
  OutputFile output;
  if (CreateHostOutput(path, output, keepApart) != kNoError) {
    const FileStatus& refused = output.Failure();
    FailWrite(path, refused.hostError == 0 ? "it is one of the inputs" : refused.Reason(),
              messages);
  }
  if (output.Write(bytes.data(), bytes.size()) != bytes.size()) {
    const std::string reason = output.Failure().Reason();
    output.Abandon();
    FailWrite(path, reason, messages);
  }
  if (!output.Commit()) FailWrite(path, output.Failure().Reason(), messages);
  ReportNotKept(output, path, "\n", "dlgdiff: ");
}

}  // namespace dlg
