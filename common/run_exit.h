// The one way a run ends other than by completing: a condition that ends
// it writes its own message where it is found, then calls EndRun; the
// program's entry catches RunExit and returns its code, so files are
// flushed and closed by their owners, an output not yet complete is left
// unwritten, and the libraries stay callable from tests and fuzzers. A run
// that completes ends with exit code 0.
#pragma once

#include <string_view>

namespace dlg {

struct RunExit {
  int code;
};

// Exit code of a failure the run has reported itself (usage text, a file
// that cannot be opened, a script error, a refused bitmap, ...).
inline constexpr int kReportedFailure = 1;

// Exit code of a keyboard break.
inline constexpr int kBreakExitCode = 255;

// I/O error numbers of failed reads and writes (the DOS run-time numbering).
inline constexpr int kReadFault = 100;
inline constexpr int kWriteFault = 101;

[[noreturn]] void EndRun(int code);

// A file operation without a check of its own failed: one line on standard
// error naming the I/O error number, then the run ends with that number.
// Standard error is used so the report is seen even when standard output or
// the error file is what failed.
[[noreturn]] void FailFileOperation(int ioError, std::string_view action,
                                    std::string_view fileName);

}  // namespace dlg
