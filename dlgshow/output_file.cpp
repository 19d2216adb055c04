/*
 * Stores finished bytes on standard output or under a named path, and ends the run with one
 * message when that fails. Standard output is written directly, while a path goes through an
 * OutputFile that is created, written and then committed. A failure at one of these steps leads to
 * FailWrite, which does not return, so the caller goes on only after success.
 */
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

// Device and inode together identify a file, so a link or another spelling of the same path also
// counts as the same file.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The host's words for a refused create.
std::string_view RefusalReason(const std::string& path, std::string_view input, int code) {
  struct stat info {};
  struct stat shown {};
  switch (code) {
    case kFileNotFound:
    case kPathNotFound:
      return "No such file or directory";
    case kTooManyOpenFiles:
      return "Too many open files";
    default:
      // The code alone does not tell these cases apart, so the path itself is examined. The
      // directory test comes before the comparison with the input.
      if (::stat(path.c_str(), &info) != 0) return "Permission denied";
      if (S_ISDIR(info.st_mode)) return "Is a directory";
      if (::stat(std::string(input).c_str(), &shown) == 0 && SameFile(info, shown)) {
        return "it is the file being shown";
      }
      return "Permission denied";
  }
}

// With errno still 0 the reason becomes EIO, so a failure is never worded as a success.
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
  if (code != kNoError) FailWrite(path, RefusalReason(path, input, code), messages);
  errno = 0;
  if (output.Write(bytes.data(), bytes.size()) != bytes.size()) {
    // The reason is taken before Abandon, whose own calls may change errno.
    const std::string_view reason = ErrnoReason();
    output.Abandon();
    FailWrite(path, reason, messages);
  }
  if (!output.Commit()) FailWrite(path, ErrnoReason(), messages);
}

}  // namespace dlg
