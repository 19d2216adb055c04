#include "common/whole_output.h"

#include "common/output_file.h"

namespace dlg {

std::string WriteWholeOutput(const std::string& path, std::string_view bytes, KeptApart keepApart,
                             std::string_view program, std::string_view keptApart) {
  OutputFile output;
  if (CreateHostOutput(path, output, keepApart) != kNoError) {
    const FileStatus& refused = output.Failure();
    return refused.hostError == 0 ? std::string(keptApart) : refused.Reason();
  }
  if (output.Write(bytes.data(), bytes.size()) != bytes.size()) {
    std::string reason = output.Failure().Reason();
    output.Abandon();
    return reason;
  }
  if (!output.Commit()) return output.Failure().Reason();
  ReportNotKept(output, path, "\n", program);
  return {};
}

}  // namespace dlg
