/*
 * Runs the editor from its arguments. Run answers help and version first, then reads the options
 * and hands one script name to Check or Edit. Check prints the problems and sets the exit code by
 * them; Edit opens the script, gives the session its saver, rescue file and clipboard, and runs it
 * on the terminal. Failures leave through EndRun instead of a return value.
 */
#include "dlgedit/edit_run.h"

#include <signal.h>
#include <unistd.h>

#include <string_view>

#include "common/default_extension.h"
#include "common/package_version.h"
#include "common/run_entry.h"
#include "common/run_exit.h"
#include "dlgedit/clipboard_file.h"
#include "dlgedit/disk_stamp.h"
#include "dlgedit/edit_session.h"
#include "dlgedit/rescue_file.h"
#include "dlgedit/script_saving.h"
#include "dlgedit/terminal_ui.h"

namespace dlg {
namespace {

constexpr std::string_view kHelp =
    "Usage: dlgedit [OPTION] SCRIPT[.SCP]\n"
    "Edit a dialog script on the terminal: move, resize, add and delete\n"
    "controls, set their fields, see the generated source and every problem\n"
    "the translator or the compiler would find, and save. A SCRIPT that does\n"
    "not exist starts a new dialog.\n"
    "\n"
    "      --check          print the script's problems without a terminal\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "F1 in the editor lists every key.\n"
    "Exit status: 0 when the session ended (with --check: no problems), 1 when\n"
    "the script is rejected (with --check: it has problems), 2 when the command\n"
    "line is wrong (with --check: the file is missing or no script).\n";

[[noreturn]] void FailUsage(MessageOutput& messages, const std::string& text) {
  messages.WriteLine("dlgedit: " + text);
  messages.WriteLine("Try 'dlgedit --help' for more information.");
  EndRun(kEditUsageError);
}

void WriteText(MessageOutput& messages, std::string_view text) {
  while (!text.empty()) {
    // Without a last line end, find gives npos: substr takes the rest and the text is then
    // emptied, which ends the loop.
    const std::size_t end = text.find('\n');
    messages.WriteLine(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

// Standard output for what was asked for (help, version, problems).
MessageOutput StandardOutput() {
  MessageOutput out;
  out.UseHostLineEnds();
  return out;
}

// Problems go to standard output, each after the file's name, while a missing file is told through
// messages with the usage code, so a caller can tell the two apart.
void Check(const std::string& name, MessageOutput& messages) {
  Editor editor;
  if (!OpenScript(name, messages, editor, kEditUsageError)) {
    messages.WriteLine("Can't find " + name);
    EndRun(kEditUsageError);
  }
  MessageOutput out = StandardOutput();
  const std::vector<Problem>& problems = editor.Problems();
  for (const Problem& problem : problems) out.WriteLine(name + ": " + problem.text);
  if (!problems.empty()) EndRun(kEditFailed);
}

[[noreturn]] void EndBySignal(int signal) {
  ::signal(signal, SIG_DFL);
  ::raise(signal);
  // Reached when the raise did not end the process, for example because the signal is blocked. 128
  // plus the number is the shell's convention: SIGTERM, 15, gives 143.
  EndRun(128 + signal);
}

void Edit(const std::string& typed, MessageOutput& messages) {
  // Shown and written as the file is named on disk, or as typed.
  const std::string name = NameAsFound(typed);
  Editor editor;
  // Opened before the terminal is tested, so a script that is rejected is reported even when there
  // is no terminal.
  const bool exists = OpenScript(name, messages, editor, kEditFailed);
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    FailUsage(messages, "the editor needs a terminal (--check works without one)");
  }
  // A new script gets the default stamp, the same as StampOf gives for an absent file, so a file
  // that appears before the first save compares as different.
  EditSession session(name, std::move(editor), exists ? StampOf(name) : DiskStamp{},
                      SaveScriptFile);
  session.OfferRescue(session.RescueFileName(), FindRescue(session.RescueFileName()));
  session.ShareClipboard(FileClipboard());
  TerminalUi ui;
  session.DrawWithoutColour(ui.Depth() == ColourDepth::kMonochrome);
  const bool finished = RunSession(session, ui);
  if (!finished) {
    // The order matters: the work is kept first, the message waits until the terminal is restored,
    // and the signal is raised last because it ends the process.
    const int signal = TerminalUi::PendingSignal();
    const bool kept = session.WriteRecovery();
    RestoreTerminal();
    // The terminal may be gone: this line is not worth failing for.
    if (session.Modified()) {
      messages.WriteLineUnchecked(kept ? "dlgedit: unsaved changes kept in " +
                                             session.RescueFileName()
                                       : "dlgedit: unsaved changes could not be kept");
    }
    if (signal != 0) EndBySignal(signal);
    EndRun(kEditFailed);  // the terminal went away
  }
}

void Run(const std::vector<std::string>& args, MessageOutput& messages) {
  bool check = false;
  std::string script;
  // Help and version win wherever they stand: with an unknown option before --help, the help is
  // still shown, since options are checked in the next loop.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      MessageOutput out = StandardOutput();
      WriteText(out, kHelp);
      return;
    }
    if (arg == "--version") {
      MessageOutput out = StandardOutput();
      out.WriteLine(std::string("dlgedit ") + kEditVersion);
      out.WriteLine("dlgtools " DLGTOOLS_VERSION);
      return;
    }
  }
  // --check may stand before or after the script. A lone '-' is taken as a script's name, and a
  // lone empty argument ends as no script named.
  for (const std::string& arg : args) {
    if (arg == "--check") {
      check = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      FailUsage(messages, "unknown option '" + arg + "'");
    } else if (!script.empty()) {
      FailUsage(messages, "one script at a time ('" + script + "', then '" + arg + "')");
    } else {
      script = arg;
    }
  }
  if (script.empty()) FailUsage(messages, "no script named");
  const std::string name = AddDefaultExtension(script, ".SCP");
  if (check) {
    Check(name, messages);
  } else {
    Edit(name, messages);
  }
}

}  // namespace

int RunEdit(const std::vector<std::string>& args, MessageOutput& messages) {
  return RunGuarded(Run, args, messages);
}

int RunEdit(int argc, char** argv) {
  return RunFromCommandLine(Run, argc, argv, MessageOutput::HostConsole());
}

}  // namespace dlg
