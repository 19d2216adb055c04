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
                     KeptApart inputs, const PictureWrite& how) {
  OutputFile output;
  if (CreateHostOutput(path, output, inputs) != kNoError) {
    const FileStatus& refused = output.Failure();
    FailWrite(path, refused.hostError == 0 ? std::string(how.overInput) : refused.Reason(),
              messages);
  }
  if (how.png && output.IsTerminal()) {
    output.Abandon();
    FailWrite(path, "a PNG is not written to a terminal", messages);
  }
  if (output.Write(bytes.data(), bytes.size()) != bytes.size()) {
    const std::string reason = output.Failure().Reason();
    output.Abandon();
    FailWrite(path, reason, messages);
  }
  if (!how.runGoesOn) {
    if (!output.Commit()) FailWrite(path, output.Failure().Reason(), messages);
    ReportNotKept(output, path, "\n", "dlgshow: ");
    return;
  }
  // Held from the rename until its outcome is told; a signal that came
  // meanwhile ends the run then, with this picture in place.
  TerminationHold hold;
  if (!output.Commit(hold)) {
    hold.End();
    FailWrite(path, output.Failure().Reason(), messages);
  }
  ReportNotKept(output, path, "\n", "dlgshow: ");
}

}  // namespace dlg
