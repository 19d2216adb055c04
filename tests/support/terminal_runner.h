// Running a program with standard input, output and error on a new
// pseudo-terminal of a chosen width and TERM, COLORTERM and NO_COLOR, and
// reading what the terminal got.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dlgtest {

struct Terminal {
  int columns = 100;
  std::string term = "xterm";
  std::optional<std::string> colorTerm;
  std::optional<std::string> noColor;
};

struct TerminalRun {
  int exitCode = -1;
  std::string screen;  // standard output and error as the terminal got them
};

// Runs `program` with `args` in `cwd`, the terminal in raw mode, so the
// screen holds the bytes as written (no LF made CR LF).
TerminalRun RunOnTerminal(const std::string& program, const std::vector<std::string>& args,
                          const Terminal& terminal, const std::filesystem::path& cwd);

}  // namespace dlgtest
