/*
 * Sends each message to the error file while one is open, else to the console descriptor. Put()
 * adds the line end and leaves a terminal console to PutShown(), which escapes the text piece by
 * piece. Both only return false on failure, and the checked writers turn that into the end of the
 * run.
 */
#include "common/message_output.h"

#include <unistd.h>

#include <cstring>
#include <utility>

#include "common/run_exit.h"
#include "common/terminal_text.h"

namespace dlg {

MessageOutput::MessageOutput()
    : consoleFd_(STDOUT_FILENO), consoleIsTerminal_(IsTerminal(STDOUT_FILENO)) {}

MessageOutput MessageOutput::HostConsole() {
  // Starts out as standard output, so the descriptor and its terminal flag must change together:
  // one stream may be a terminal while the other is a pipe.
  MessageOutput console;
  console.consoleFd_ = STDERR_FILENO;
  console.consoleIsTerminal_ = IsTerminal(STDERR_FILENO);
  console.UseHostLineEnds();
  console.name_ = "standard error";
  return console;
}

// The line end stays as set, whichever file follows.
void MessageOutput::RedirectTo(HostFile file, std::string name) {
  file_ = std::move(file);
  name_ = std::move(name);
}

// Writes without allocating, so "Out of memory" can still be reported.
bool MessageOutput::Put(std::string_view text, bool endLine) {
  if (!file_.IsOpen() && consoleIsTerminal_) return PutShown(text, endLine);
  const int fd = file_.IsOpen() ? file_.Descriptor() : consoleFd_;
  char line[1024];
  // Text and line end are joined to go out in one call: with CR LF, up to 1022 bytes of text fit.
  // Longer text goes out first, its line end after it.
  if (endLine && text.size() + lineEnd_.size() <= sizeof line) {
    std::memcpy(line, text.data(), text.size());
    std::memcpy(line + text.size(), lineEnd_.data(), lineEnd_.size());
    const std::size_t size = text.size() + lineEnd_.size();
    return WriteAll(fd, line, size) == size;
  }
  if (WriteAll(fd, text.data(), text.size()) != text.size()) return false;
  return !endLine || WriteAll(fd, lineEnd_.data(), lineEnd_.size()) == lineEnd_.size();
}

// On a terminal: the text with every byte that would act on it escaped,
// then the line end as it is.
bool MessageOutput::PutShown(std::string_view text, bool endLine) {
  char line[1024];
  for (;;) {
    std::size_t used = 0;
    // Room for the line end is held back in every round, so the copy below cannot overrun the
    // buffer. Empty text still passes through once and gets its line end.
    text.remove_prefix(ShowForTerminal(text, line, sizeof line - lineEnd_.size(), used));
    const bool last = text.empty();
    if (last && endLine) {
      std::memcpy(line + used, lineEnd_.data(), lineEnd_.size());
      used += lineEnd_.size();
    }
    if (WriteAll(consoleFd_, line, used) != used) return false;
    if (last) return true;
  }
}

void MessageOutput::WriteControl(std::string_view text) {
  const int fd = file_.IsOpen() ? file_.Descriptor() : consoleFd_;
  if (WriteAll(fd, text.data(), text.size()) != text.size()) {
    FailFileOperation(kWriteFault, "write", name_);
  }
}

void MessageOutput::WriteLine(std::string_view text) {
  if (!Put(text, true)) FailFileOperation(kWriteFault, "write", name_);
}

void MessageOutput::Write(std::string_view text) {
  if (!Put(text, false)) FailFileOperation(kWriteFault, "write", name_);
}

void MessageOutput::WriteLineUnchecked(std::string_view text) { (void)Put(text, true); }

void MessageOutput::Close() {
  // A host may report a failed write only at close, so this result counts too.
  if (!file_.Close()) FailFileOperation(kWriteFault, "close", name_);
}

}  // namespace dlg
