// The program on a real terminal: dlgedit runs in a tmux pane of 100 by 40
// cells, keys and xterm mouse reports are sent to it, and what the pane
// shows and the files it saves are compared. Each test has a tmux server of
// its own (its own socket), ended with the test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>

#include "tests/dlgedit/tmux_pane.h"
#include "tests/support/external_tool.h"
#include "tests/support/program_runner.h"

namespace dlgtest {
namespace {

TEST(DlgeditOnATerminal, MovesByKeysAndMouseUndoesTheMouseAndSavesOneChangedLine) {
  REQUIRE_TMUX();
  TempDir dir;
  const std::string original = ReadFileBytes(kExamples + "allkinds.scp");
  WriteFileBytes(dir / "ALLKINDS.SCP", original);
  ASSERT_EQ(RunProgram(DLGWEAVE_PROGRAM, {"ALLKINDS", "BEFORE"}, dir.Path()).exitCode, 0);
  TmuxPane pane(dir, Editor("ALLKINDS"));
  ASSERT_TRUE(pane.WaitFor(" dlgedit  ALLKINDS.SCP")) << pane.Screen();
  // The third control is the label at columns 2 to 12 of row 3; two
  // columns right it covers 4 to 14, on the screen (surface from the second
  // row, dialog at 5, 2) columns 9 to 19 of row 6.
  pane.Keys({"Tab", "Tab", "Tab", "Right", "Right"});
  ASSERT_TRUE(pane.WaitFor("(changed)")) << pane.Screen();
  pane.Mouse(0, 10, 6);
  pane.Mouse(32, 10, 7);
  pane.Mouse(3, 10, 7);
  pane.Keys({"C-z"});
  pane.Keys({"C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved ALLKINDS.SCP.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();

  const std::string saved = ReadFileBytes(dir / "ALLKINDS.SCP");
  EXPECT_EQ(DifferentLines(original, saved), std::vector<std::size_t>{26});
  EXPECT_EQ(Lines(saved).at(25), "4 3 15 4\r");
  ASSERT_EQ(RunProgram(DLGWEAVE_PROGRAM, {"ALLKINDS", "AFTER"}, dir.Path()).exitCode, 0);
  const auto changed =
      DifferentLines(ReadFileBytes(dir / "BEFORE.SRC"), ReadFileBytes(dir / "AFTER.SRC"));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(Lines(ReadFileBytes(dir / "AFTER.SRC")).at(changed[0] - 1).substr(0, 21),
            "  R.A.x := 4 * Charle");
}

TEST(DlgeditOnATerminal, OpenAndSaveWithoutAChangeIsTheSameFile) {
  REQUIRE_TMUX();
  for (const char* example : {"allkinds.scp", "one_btn.scp", "unsupp.scp"}) {
    TempDir dir;
    const std::string original = ReadFileBytes(kExamples + example);
    WriteFileBytes(dir / "DEMO.SCP", original);
    TmuxPane pane(dir, Editor("DEMO"));
    // Keys go only once the editor has the terminal in raw mode: before, the
    // terminal itself takes Ctrl-S.
    ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
    pane.Keys({"C-s"});
    ASSERT_TRUE(pane.WaitFor("Saved DEMO.SCP.")) << pane.Screen();
    pane.Keys({"C-q"});
    ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
    EXPECT_EQ(ReadFileBytes(dir / "DEMO.SCP"), original) << example;
  }
}

// Bracketed paste: a pasted text arrives whole, its line break a blank in a
// one-line value and never an Enter, nothing in it read as a key.
TEST(DlgeditOnATerminal, APastedTextIsOneInsertionIntoTheFieldBeingTyped) {
  REQUIRE_TMUX();
  TempDir dir;
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "allkinds.scp"));
  TmuxPane pane(dir, Editor("DEMO"));
  ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
  // The label; in the panel "t" goes to its text, Enter edits it, Ctrl-U
  // clears it.
  pane.Keys({"Tab", "Tab", "Tab", "Enter", "t", "Enter", "C-u"});
  ASSERT_TRUE(pane.WaitFor("Enter set")) << pane.Screen();
  pane.Tmux({"set-buffer", "Your\n~a~ge, q"});
  pane.Tmux({"paste-buffer", "-p"});
  ASSERT_TRUE(pane.WaitFor("~a~ge, q")) << pane.Screen();  // the value scrolled to the cursor
  pane.Keys({"Enter", "Escape", "C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved DEMO.SCP.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  EXPECT_NE(ReadFileBytes(dir / "DEMO.SCP").find("\"Your ~a~ge, q\""), std::string::npos);
}

// Raw mode: Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are the editor's keys, not the
// terminal's interrupt, suspend and flow control.
TEST(DlgeditOnATerminal, TheControlKeysReachTheEditor) {
  REQUIRE_TMUX();
  TempDir dir;
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
  TmuxPane pane(dir, Editor("DEMO"));
  ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
  // Shift with the arrows, as terminals send it, resizes.
  pane.Keys({"Tab", "S-Right", "S-Down", "C-c", "C-v"});
  ASSERT_TRUE(pane.WaitFor("  2 button")) << pane.Screen();
  pane.Keys({"C-z"});
  ASSERT_TRUE(pane.WaitForNo("  2 button")) << pane.Screen();
  pane.Keys({"C-y"});
  ASSERT_TRUE(pane.WaitFor("  2 button")) << pane.Screen();
  pane.Keys({"C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved DEMO.SCP.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  const auto saved = Lines(ReadFileBytes(dir / "DEMO.SCP"));
  EXPECT_EQ(saved.size(), 24u);  // a second button block
  EXPECT_EQ(saved.at(11), "15 6 26 9\r");
}

// The files of `dir` whose names begin with `prefix`.
std::vector<std::string> FilesStartingWith(const TempDir& dir, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& name : ListDirectory(dir.Path())) {
    if (name.starts_with(prefix)) found.push_back(name);
  }
  return found;
}

// Opens DEMO again, takes the rescue it offers, saves and quits: the script
// is then the rescue `rescue`, and the rescue file is gone.
void OpenTheRescueAndSaveIt(const TempDir& dir, const std::string& rescue) {
  TmuxPane pane(dir, Editor("DEMO"));
  ASSERT_TRUE(pane.WaitFor("Unsaved changes were kept in DEMO.SCP.rescue. Open them? y/n"))
      << pane.Screen();
  pane.Keys({"y"});
  ASSERT_TRUE(pane.WaitFor("(changed)")) << pane.Screen();
  pane.Keys({"C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved DEMO.SCP.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  EXPECT_EQ(ReadFileBytes(dir / "DEMO.SCP"), rescue);
  EXPECT_FALSE(std::filesystem::exists(dir / "DEMO.SCP.rescue"));
}

// A hang-up, a termination or another fatal signal writes the rescue as
// the session ends; a SIGKILL gives it no chance, and the rescue written in the background a
// moment after the edit is what the next session offers.
TEST(DlgeditOnATerminal, AHangUpTerminationOrKillKeepsTheChangesAndTheNextOpenOffersThem) {
  REQUIRE_TMUX();
  for (const int signal : {SIGHUP, SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM,
                           SIGPROF, SIGKILL}) {
    TempDir dir;
    const std::string original = ReadFileBytes(kExamples + "one_btn.scp");
    WriteFileBytes(dir / "DEMO.SCP", original);
    {
      TmuxPane pane(dir, Editor("DEMO"));
      ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
      pane.Keys({"Tab", "Right"});
      ASSERT_TRUE(pane.WaitFor("(changed)")) << pane.Screen();
      if (signal == SIGKILL) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // A wait for the background write, never a measure of its speed.
        for (int i = 0; i < 200 && !std::filesystem::exists(dir / "DEMO.SCP.rescue"); ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
      }
      ASSERT_EQ(::kill(pane.Pid(), signal), 0);
      ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
    }
    EXPECT_EQ(FilesStartingWith(dir, "."), std::vector<std::string>{}) << "no temporary left";
    EXPECT_EQ(ReadFileBytes(dir / "DEMO.SCP"), original);
    const std::string rescue = ReadFileBytes(dir / "DEMO.SCP.rescue");
    EXPECT_EQ(DifferentLines(original, rescue), std::vector<std::size_t>{12});  // the bounds

    OpenTheRescueAndSaveIt(dir, rescue);
  }
}

// Whether `screen` sets a foreground or background colour anywhere: SGR
// 30-37, 38;..., 40-47, 48;..., 90-97 or 100-107.
bool HasColours(const std::string& screen) {
  for (std::size_t at = screen.find("\033["); at != std::string::npos;
       at = screen.find("\033[", at + 1)) {
    std::size_t end = screen.find('m', at);
    if (end == std::string::npos) break;
    std::istringstream parameters(screen.substr(at + 2, end - at - 2));
    for (std::string p; std::getline(parameters, p, ';');) {
      const int n = p.empty() ? 0 : std::atoi(p.c_str());
      if ((n >= 30 && n <= 38) || (n >= 40 && n <= 48) || (n >= 90 && n <= 97) ||
          (n >= 100 && n <= 107)) {
        return true;
      }
    }
  }
  return false;
}

TEST(DlgeditOnATerminal, ColoursAsTheTerminalTakesThemAndWithNoColorReverseVideoAlone) {
  REQUIRE_TMUX();
  TempDir dir;
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
  {
    TmuxPane pane(dir, "exec env TERM=xterm-256color " + std::string(DLGEDIT_PROGRAM) + " DEMO");
    ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
    EXPECT_NE(pane.ScreenWithColours().find("\033[38;5;"), std::string::npos);
    pane.Keys({"C-q"});
    ASSERT_TRUE(pane.WaitForEnd());
  }
  {
    // A terminal that takes 24-bit colours, described to curses here (the
    // usual entries of such terminals are not always installed): the
    // display's own colours go out as they are, light grey 192,192,192.
    WriteFileBytes(dir / "direct.src",
                   "dlgtest-direct|a terminal of direct colours,\n"
                   "\tcolors#0x1000000, pairs#0x10000, RGB,\n"
                   "\tsetaf=\\E[%?%p1%{8}%<%t3%p1%d%e38\\:2\\:\\:%p1%{65536}%/%d\\:"
                   "%p1%{256}%/%{255}%&%d\\:%p1%{255}%&%d%;m,\n"
                   "\tsetab=\\E[%?%p1%{8}%<%t4%p1%d%e48\\:2\\:\\:%p1%{65536}%/%d\\:"
                   "%p1%{256}%/%{255}%&%d\\:%p1%{255}%&%d%;m,\n"
                   "\tuse=tmux-256color,\n");
    TmuxPane pane(dir,
                  "mkdir ti && tic -x -o ti direct.src && exec env TERMINFO=ti "
                  "TERM=dlgtest-direct COLORTERM=truecolor " +
                      std::string(DLGEDIT_PROGRAM) + " DEMO");
    ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
    EXPECT_NE(pane.ScreenWithColours().find("\033[48;2;192;192;192m"), std::string::npos)
        << pane.ScreenWithColours();
    pane.Keys({"C-q"});
    ASSERT_TRUE(pane.WaitForEnd());
  }
  {
    // Eight colours: the bright ones are the dark ones made bold.
    TmuxPane pane(dir, "exec env TERM=xterm " + std::string(DLGEDIT_PROGRAM) + " DEMO");
    ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
    const std::string screen = pane.ScreenWithColours();
    EXPECT_NE(screen.find("\033[47m"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("\033[38;"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("\033[48;"), std::string::npos) << screen;
    pane.Keys({"C-q"});
    ASSERT_TRUE(pane.WaitForEnd());
  }
  TmuxPane pane(
      dir, "exec env TERM=xterm-256color NO_COLOR=1 " + std::string(DLGEDIT_PROGRAM) + " DEMO");
  ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
  pane.Keys({"Tab"});
  ASSERT_TRUE(pane.WaitFor("  1 button")) << pane.Screen();
  const std::string screen = pane.ScreenWithColours();
  EXPECT_FALSE(HasColours(screen)) << screen;
  EXPECT_NE(screen.find("\033[7m"), std::string::npos) << screen;  // the selection
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd());
}

TEST(DlgeditOnATerminal, ASmallTerminalIsToldSoAndAResizeRedraws) {
  REQUIRE_TMUX();
  TempDir dir;
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
  TmuxPane pane(dir, Editor("DEMO"));
  ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
  pane.Tmux({"resize-window", "-x", "70", "-y", "20"});
  ASSERT_TRUE(pane.WaitFor("dlgedit needs a terminal of at least 80x25; this one is 70x20."))
      << pane.Screen();
  pane.Tmux({"resize-window", "-x", "100", "-y", "40"});
  ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
}

// The terminal's modes as `stty -g` prints them before the editor starts
// and after it ends, by a signal it catches or by a fault.
TEST(DlgeditOnATerminal, TheTerminalModesComeBackAfterASignalOrAFault) {
  REQUIRE_TMUX();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGALRM, SIGPROF, SIGSEGV, SIGABRT}) {
    TempDir dir;
    WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
    // The inner shell gives the editor its own process id to be signalled.
    const std::string command = "stty -g > before; sh -c 'echo $$ > pid; exec " +
                                std::string(DLGEDIT_PROGRAM) +
                                " DEMO'; stty -g > after; echo ended; sleep 60";
    TmuxPane pane(dir, command);
    ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
    const int pid = std::stoi(ReadFileBytes(dir / "pid"));
    ASSERT_EQ(::kill(pid, signal), 0);
    ASSERT_TRUE(pane.WaitFor("ended")) << "signal " << signal << "\n" << pane.Screen();
    const std::string before = ReadFileBytes(dir / "before");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(ReadFileBytes(dir / "after"), before) << "signal " << signal;
  }
}

TEST(DlgeditOnATerminal, ADeclinedRescueSurvivesTheNextSave) {
  REQUIRE_TMUX();
  TempDir dir;
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
  const std::string kept = ReadFileBytes(kExamples + "allkinds.scp");
  WriteFileBytes(dir / "DEMO.SCP.rescue", kept);
  TmuxPane pane(dir, Editor("DEMO"));
  ASSERT_TRUE(pane.WaitFor("Open them? y/n")) << pane.Screen();
  pane.Keys({"n"});
  ASSERT_TRUE(pane.WaitFor("a save asks about it.")) << pane.Screen();
  pane.Keys({"Tab", "Right"});
  ASSERT_TRUE(pane.WaitFor("(changed)")) << pane.Screen();
  pane.Keys({"C-s"});
  ASSERT_TRUE(pane.WaitFor("Discard the earlier session's rescue DEMO.SCP.rescue-"))
      << pane.Screen();
  pane.Keys({"n"});
  ASSERT_TRUE(pane.WaitFor(" is kept.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  const std::vector<std::string> aside = FilesStartingWith(dir, "DEMO.SCP.rescue-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFileBytes(dir / aside[0]), kept);
  EXPECT_FALSE(std::filesystem::exists(dir / "DEMO.SCP.rescue"));
}

// "m" names m.scp on disk: the title, the messages and the save all say
// m.scp, and a script removed meanwhile is made again under that name.
TEST(DlgeditOnATerminal, TheScriptKeepsTheNameItHasOnDisk) {
  REQUIRE_TMUX();
  TempDir dir;
  WriteFileBytes(dir / "m.scp", ReadFileBytes(kExamples + "one_btn.scp"));
  TmuxPane pane(dir, Editor("m"));
  ASSERT_TRUE(pane.WaitFor(" dlgedit  m.scp")) << pane.Screen();
  pane.Keys({"Tab", "Right", "C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved m.scp.")) << pane.Screen();
  std::filesystem::remove(dir / "m.scp");
  pane.Keys({"Left", "C-s"});
  ASSERT_TRUE(pane.WaitFor("m.scp was removed since it was opened; create it again? y/n"))
      << pane.Screen();
  pane.Keys({"y"});
  ASSERT_TRUE(pane.WaitFor("Saved m.scp.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  EXPECT_EQ(ListDirectory(dir.Path()), std::vector<std::string>{"m.scp"});
}

// Two sessions side by side, one clipboard: the label copied in one is
// pasted in the other, and the terminal's clipboard (tmux's buffer, by
// OSC 52) holds it as script text too.
TEST(DlgeditOnATerminal, CopyInOneEditorAndPasteInAnother) {
  REQUIRE_TMUX();
  TempDir dir;
  TempDir runtime;
  WriteFileBytes(dir / "A.SCP", ReadFileBytes(kExamples + "allkinds.scp"));
  WriteFileBytes(dir / "B.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
  const std::string place = "XDG_RUNTIME_DIR=" + runtime.Path().string() + " ";
  TmuxPane from(dir, place + Editor("A"));
  from.Tmux({"set-option", "-g", "set-clipboard", "on"});
  ASSERT_TRUE(from.WaitFor(" dlgedit  A.SCP")) << from.Screen();
  from.Keys({"Tab", "Tab", "Tab", "C-c"});
  ASSERT_TRUE(from.WaitFor("Copied.")) << from.Screen();
  const std::string buffer = from.Tmux({"show-buffer"}).out;
  EXPECT_TRUE(buffer.starts_with("SCRIPT1\r\n")) << buffer;
  EXPECT_NE(buffer.find("\"~A~ge\" \"AgeLine\""), std::string::npos) << buffer;

  TmuxPane to(dir, place + Editor("B"));
  ASSERT_TRUE(to.WaitFor(" dlgedit  B.SCP")) << to.Screen();
  to.Keys({"C-v"});
  ASSERT_TRUE(to.WaitFor("(changed)")) << to.Screen();
  to.Keys({"C-s"});
  ASSERT_TRUE(to.WaitFor("Saved B.SCP.")) << to.Screen();
  to.Keys({"C-q"});
  from.Keys({"C-q"});
  ASSERT_TRUE(to.WaitForEnd()) << to.Screen();
  const std::string saved = ReadFileBytes(dir / "B.SCP");
  EXPECT_NE(saved.find("\"TLabel\" \"PLabel\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"~A~ge\" \"AgeLine\""), std::string::npos) << saved;
}

// The rescue of a 0600 script is 0600 too; one that another user left in a
// shared folder is never offered, and stays as it was.
TEST(DlgeditOnATerminal, TheRescueIsTheUsersAndAsPrivateAsTheScript) {
  REQUIRE_TMUX();
  TempDir dir;
  WriteFileBytes(dir / "DEMO.SCP", ReadFileBytes(kExamples + "one_btn.scp"));
  ASSERT_EQ(::chmod((dir / "DEMO.SCP").c_str(), 0600), 0);
  {
    TmuxPane pane(dir, Editor("DEMO"));
    ASSERT_TRUE(pane.WaitFor(" dlgedit  DEMO.SCP")) << pane.Screen();
    pane.Keys({"Tab", "Right"});
    ASSERT_TRUE(pane.WaitFor("(changed)")) << pane.Screen();
    ASSERT_EQ(::kill(pane.Pid(), SIGHUP), 0);
    ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  }
  struct stat info {};
  ASSERT_EQ(::stat((dir / "DEMO.SCP.rescue").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs the superuser";
  ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
  const std::string planted = ReadFileBytes(kExamples + "allkinds.scp");
  WriteFileBytes(dir / "DEMO.SCP.rescue", planted);
  ASSERT_EQ(::chown((dir / "DEMO.SCP.rescue").c_str(), 65534, 65534), 0);
  TmuxPane pane(dir, Editor("DEMO"));
  ASSERT_TRUE(pane.WaitFor("DEMO.SCP.rescue is not offered (it is not yours); it is left alone."))
      << pane.Screen();
  pane.Keys({"Tab", "Right", "C-s"});
  ASSERT_TRUE(pane.WaitFor("Saved DEMO.SCP.")) << pane.Screen();
  pane.Keys({"C-q"});
  ASSERT_TRUE(pane.WaitForEnd()) << pane.Screen();
  EXPECT_EQ(ReadFileBytes(dir / "DEMO.SCP.rescue"), planted);
  EXPECT_NE(ReadFileBytes(dir / "DEMO.SCP"), planted);
}

}  // namespace
}  // namespace dlgtest
