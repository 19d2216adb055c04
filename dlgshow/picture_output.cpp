/*
 * Writes a picture to a path through an OutputFile that is created, filled and committed in that
 * order. The first step that fails ends the run with a message.
 */
#include "dlgshow/picture_output.h"

#include "common/host_file.h"
#include "common/output_file.h"
#include "common/run_exit.h"

namespace dlg {
namespace {

[[noreturn]] void FailWrite(std::string_view path, const std::string& reason,
                            MessageOutput& messages) {
  messages.WriteLine("dlgshow: cannot write " + std::string(path) + ": " + reason);
  EndRun(kReportedFailure);
}

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                     std::string_view input) {
  OutputFile output;
  if (CreateHostOutput(path, output, {input}) != kNoError) {
    // A refusal without a host error behind it is told as the output being the input itself.
    const FileStatus& refused = output.Failure();
    FailWrite(path, refused.hostError == 0 ? "it is the file being shown" : refused.Reason(),
              messages);
  }
  if (output.Write(bytes.data(), bytes.size()) != bytes.size()) {
    // The reason is copied out before Abandon acts on the same output.
    const std::string reason = output.Failure().Reason();
    output.Abandon();
    FailWrite(path, reason, messages);
  }
  if (!output.Commit()) FailWrite(path, output.Failure().Reason(), messages);
  ReportNotKept(output, path, "\n", "dlgshow: ");
}

}  // namespace dlg
