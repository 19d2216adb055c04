/*
 * Hands the bytes to the shared whole-output writer and turns the failure text it returns into a
 * message and the end of the run. An empty text means success.
 */
#include "dlgshow/picture_output.h"

#include "common/run_exit.h"
#include "common/whole_output.h"

namespace dlg {
namespace {

[[noreturn]] void FailWrite(std::string_view path, const std::string& reason,
                            MessageOutput& messages) {
  // The message has to come first, since EndRun does not return.
  messages.WriteLine("dlgshow: cannot write " + std::string(path) + ": " + reason);
  EndRun(kReportedFailure);
}

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                     KeptApart inputs, const PictureWrite& how) {
  const std::string failure =
      WriteWholeOutput(path, bytes, inputs, "dlgshow: ", how.overInput,
                       {how.png ? "a PNG is not written to a terminal" : "", how.runGoesOn});
  if (!failure.empty()) FailWrite(path, failure, messages);
}

}  // namespace dlg
