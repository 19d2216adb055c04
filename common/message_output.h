// The message stream of a run: the console (standard output) at start, or
// an error file once one is named. Lines end with CR LF and are written
// through one by one, as bytes, so nothing is lost when the run ends early.
// The host's own conventions (--help, --version, a program new on this host)
// end their lines with LF alone. On a terminal console every byte of a
// message that would act on the terminal is shown as an escape instead
// (common/terminal_text.h); files and pipes get the bytes as they are.
#pragma once

#include <string>
#include <string_view>

#include "common/host_file.h"

namespace dlg {

class MessageOutput {
 public:
  // Standard output.
  MessageOutput();

  // Standard error with lines ended by LF alone: the host's own conventions,
  // for a program that is new on this host.
  static MessageOutput HostConsole();

  // From now on every message goes to `file`, shown as `name` on failure.
  void RedirectTo(HostFile file, std::string name);

  // From now on lines end with LF alone, as the host's programs write them.
  void UseHostLineEnds() { lineEnd_ = "\n"; }

  // Checked writes: a failure ends the run with the write fault number.
  void WriteLine(std::string_view text);
  void Write(std::string_view text);

  // Bytes meant for the terminal itself, such as the carriage return of a
  // progress line, never escaped; checked as Write.
  void WriteControl(std::string_view text);

  // Whether lines go to a terminal, their acting bytes shown as escapes.
  bool ShowsEscapes() const { return !file_.IsOpen() && consoleIsTerminal_; }

  // A line whose failure is deliberately not reported.
  void WriteLineUnchecked(std::string_view text);

  // Closes an error file; a failure ends the run with the write fault number.
  void Close();

 private:
  bool Put(std::string_view text, bool endLine);
  bool PutShown(std::string_view text, bool endLine);

  HostFile file_;  // not open while the console is used
  int consoleFd_;
  bool consoleIsTerminal_ = false;
  std::string name_ = "standard output";
  std::string_view lineEnd_ = "\r\n";
};

}  // namespace dlg
