#include "dlgshow/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/host_file.h"
#include "common/output_file.h"
#include "common/run_exit.h"

namespace dlg {
namespace {

[[noreturn]] void FailWrite(const std::string& path, std::string_view reason,
                            MessageOutput& messages) {
  messages.WriteLine("dlgshow: cannot write " + path + ": " + std::string(reason));
  EndRun(kReportedFailure);
}

// The host's words for a refused create.
std::string_view RefusalReason(const std::string& path, int code) {
  struct stat info {};
  switch (code) {
    case kFileNotFound:
    case kPathNotFound:
      return "No such file or directory";
    case kTooManyOpenFiles:
      return "Too many open files";
    default:
      if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return "Is a directory";
      return "Permission denied, or it is the file being shown";
  }
}

std::string_view ErrnoReason() { return std::strerror(errno != 0 ? errno : EIO); }

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes, MessageOutput& messages,
                     std::string_view input) {
  errno = 0;
  if (path == "-") {
    if (WriteAll(STDOUT_FILENO, bytes.data(), bytes.size()) != bytes.size()) {
      FailWrite("standard output", ErrnoReason(), messages);
    }
    return;
  }
  OutputFile output;
  const int code = CreateOutput(path, output, {input});
  if (code != kNoError) FailWrite(path, RefusalReason(path, code), messages);
  errno = 0;
  if (output.Write(bytes.data(), bytes.size()) != bytes.size()) {
    const std::string_view reason = ErrnoReason();
    output.Abandon();
    FailWrite(path, reason, messages);
  }
  if (!output.Commit()) FailWrite(path, ErrnoReason(), messages);
}

}  // namespace dlg
