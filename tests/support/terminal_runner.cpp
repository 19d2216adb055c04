/*
 * Runs a program on a pseudo-terminal of its own and gathers what it writes there, standard output
 * and error mixed as on a screen. The output is read to its end before the child is waited for: a
 * terminal buffers little, and a child blocked on a full one would never exit.
 */
#include "tests/support/terminal_runner.h"

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace dlgtest {

TerminalRun RunOnTerminal(const std::string& program, const std::vector<std::string>& args,
                          const Terminal& terminal, const std::filesystem::path& cwd) {
  struct winsize size {};
  size.ws_row = 50;
  size.ws_col = static_cast<unsigned short>(terminal.columns);
  struct termios modes {};
  cfmakeraw(&modes);  // the bytes as written, no LF made CR LF
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, &modes, &size);
  if (child == 0) {
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    ::setenv("TERM", terminal.term.c_str(), 1);
    ::unsetenv("COLORTERM");
    ::unsetenv("NO_COLOR");
    ::unsetenv("COLUMNS");
    // The test's own settings were cleared above, so a variable not asked for stays unset, which a
    // program can tell from one set to an empty string.
    if (terminal.colorTerm) ::setenv("COLORTERM", terminal.colorTerm->c_str(), 1);
    if (terminal.noColor) ::setenv("NO_COLOR", terminal.noColor->c_str(), 1);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  TerminalRun run;
  if (child <= 0) return run;  // no terminal to be had: exit code -1
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(master, chunk, sizeof chunk);
    if (got > 0) {
      run.screen.append(chunk, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO once the program and its terminal are gone
    }
  }
  ::close(master);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A program ended by SIGTERM, signal 15, gives 143.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace dlgtest
