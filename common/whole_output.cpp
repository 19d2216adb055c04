#include "common/whole_output.h"

#include "common/output_file.h"
#include "common/signal_handlers.h"

namespace dlg {

std::string WriteWholeOutput(const std::string& path, std::string_view bytes, KeptApart keepApart,
                             std::string_view program, std::string_view keptApart,
                             const WholeOutputRules& rules) {
  OutputFile output;
  if (CreateHostOutput(path, output, keepApart) != kNoError) {
    const FileStatus& refused = output.Failure();
    return refused.hostError == 0 ? std::string(keptApart) : refused.Reason();
  }
  if (!rules.onTerminal.empty() && output.IsTerminal()) {
    output.Abandon();
    return std::string(rules.onTerminal);
  }
  if (output.Write(bytes.data(), bytes.size()) != bytes.size()) {
    std::string reason = output.Failure().Reason();
    output.Abandon();
    return reason;
  }
  if (!rules.runGoesOn) {
    if (!output.Commit()) return output.Failure().Reason();
    ReportNotKept(output, path, "\n", program);
    return {};
  }
  // Held from the rename until its outcome is told; a signal that came
  // meanwhile ends the run then, with this file in place.
  TerminationHold hold;
  if (!output.Commit(hold)) {
    hold.End();
    return output.Failure().Reason();
  }
  ReportNotKept(output, path, "\n", program);
  return {};
}

}  // namespace dlg
