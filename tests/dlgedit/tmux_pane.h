// A dlgedit run on a real terminal: a tmux pane of 100 by 40 cells with a
// tmux server of its own (its own socket), ended with the pane. Keys and
// xterm mouse reports are sent to it; what it shows is read back.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlgtest {

inline const std::string kExamples = std::string(TEST_DATA_DIR) + "/../../examples/";
inline const std::string kStandInDir = std::string(TEST_DATA_DIR) + "/../generator/pascal";

class TmuxPane {
 public:
  // Starts `command` in `dir`, in a new pane of 100 by 40 cells.
  TmuxPane(const TempDir& dir, const std::string& command)
      : dir_(dir.Path()),
        socket_("dlgedit-test-" + std::to_string(::getpid()) + "-" + std::to_string(next_++)) {
    Tmux({"new-session", "-d", "-x", "100", "-y", "40", "-c", dir_.string(), command});
    Tmux({"set-option", "-g", "remain-on-exit", "on"});
  }
  ~TmuxPane() { Tmux({"kill-server"}); }

  ProgramResult Tmux(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-L", socket_, "-f", "/dev/null"});
    return RunProgram(TMUX_PROGRAM, args, dir_);
  }
  void Keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> args = {"send-keys"};
    args.insert(args.end(), keys.begin(), keys.end());
    Tmux(args);
  }
  // A mouse report as xterm sends it in its first form: ESC [ M, then the
  // button (0 pressed, 3 let go, 32 more while moving), column and row, each
  // plus 32 and counted from 1.
  void Mouse(int button, int x, int y) const {
    std::string report = "\033[M";
    report += static_cast<char>(32 + button);
    report += static_cast<char>(33 + x);
    report += static_cast<char>(33 + y);
    Tmux({"send-keys", "-l", report});
  }
  std::string Screen() const { return Tmux({"capture-pane", "-p"}).out; }
  // The same with the colours and attributes as SGR sequences.
  std::string ScreenWithColours() const { return Tmux({"capture-pane", "-p", "-e"}).out; }

  // Waits until the pane shows `text`; false after ten seconds. A wait for
  // the terminal, never a measure of speed.
  bool WaitFor(const std::string& text, bool shown = true) const {
    for (int i = 0; i < 200; ++i) {
      if ((Screen().find(text) != std::string::npos) == shown) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool WaitForNo(const std::string& text) const { return WaitFor(text, false); }
  // Waits until the program in the pane has ended; false after ten seconds.
  // (tmux does not always learn the exit status: the pane may close first.)
  bool WaitForEnd() const {
    for (int i = 0; i < 200; ++i) {
      if (Tmux({"display-message", "-p", "#{pane_dead}"}).out == "1\n") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The process the pane runs.
  int Pid() const { return std::stoi(Tmux({"display-message", "-p", "#{pane_pid}"}).out); }

 private:
  std::filesystem::path dir_;
  std::string socket_;
  static inline int next_ = 0;
};

inline std::string Editor(const std::string& script) {
  return std::string("exec ") + DLGEDIT_PROGRAM + " " + script;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The numbers of the lines where `a` and `b` differ; both have as many.
inline std::vector<std::size_t> DifferentLines(const std::string& a, const std::string& b) {
  const auto la = Lines(a);
  const auto lb = Lines(b);
  EXPECT_EQ(la.size(), lb.size());
  std::vector<std::size_t> different;
  for (std::size_t i = 0; i < std::min(la.size(), lb.size()); ++i) {
    if (la[i] != lb[i]) different.push_back(i + 1);
  }
  return different;
}

#define REQUIRE_TMUX() DLGTEST_REQUIRE_TOOL(TMUX_PROGRAM, "tmux")

}  // namespace dlgtest
