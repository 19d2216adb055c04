#include "common/run_exit.h"

#include <unistd.h>

#include <charconv>
#include <cstring>

#include "common/host_file.h"
#include "common/terminal_text.h"

namespace dlg {

void EndRun(int code) { throw RunExit{code}; }

// Built on the stack: the report must still get out when memory is gone.
void FailFileOperation(int ioError, std::string_view action, std::string_view fileName) {
  char report[1024];
  std::size_t length = 0;
  auto put = [&](std::string_view piece) {
    const std::size_t room = sizeof report - 2 - length;
    const std::size_t take = piece.size() < room ? piece.size() : room;
    std::memcpy(report + length, piece.data(), take);
    length += take;
  };
  put("Runtime error ");
  char number[16];
  const auto converted = std::to_chars(number, number + sizeof number, ioError);
  put(std::string_view(number, static_cast<std::size_t>(converted.ptr - number)));
  put(": cannot ");
  put(action);
  put(" ");
  if (IsTerminal(STDERR_FILENO)) {
    std::size_t shown = 0;
    (void)ShowForTerminal(fileName, report + length, sizeof report - 2 - length, shown);
    length += shown;
  } else {
    put(fileName);
  }
  report[length++] = '\r';
  report[length++] = '\n';
  (void)WriteAll(STDERR_FILENO, report, length);
  EndRun(ioError);
}

}  // namespace dlg
