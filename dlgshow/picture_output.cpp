#include "dlgshow/picture_output.h"

#include "common/run_exit.h"
#include "common/whole_output.h"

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
  const std::string failure =
      WriteWholeOutput(path, bytes, {input}, "dlgshow: ", "it is the file being shown");
  if (!failure.empty()) FailWrite(path, failure, messages);
}

}  // namespace dlg
