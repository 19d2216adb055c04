// The one way a run ends early. A fatal condition writes its own message
// where it is found, then calls EndRun; the program's entry catches RunExit
// and returns its code, so files are flushed and closed by their owners and
// the libraries stay callable from tests and fuzzers.
#pragma once

#include <string_view>

namespace dlg {

struct RunExit {
  int code;
};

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
