#include "common/message_output.h"

#include <unistd.h>

#include <cstring>
#include <utility>

#include "common/run_exit.h"

namespace dlg {

MessageOutput::MessageOutput() = default;

void MessageOutput::RedirectTo(HostFile file, std::string name) {
  file_ = std::move(file);
  name_ = std::move(name);
}

// Writes without allocating, so "Out of memory" can still be reported.
bool MessageOutput::Put(std::string_view text, bool endLine) {
  const int fd = file_.IsOpen() ? file_.Descriptor() : STDOUT_FILENO;
  char line[1024];
  if (endLine && text.size() + 2 <= sizeof line) {
    std::memcpy(line, text.data(), text.size());
    line[text.size()] = '\r';
    line[text.size() + 1] = '\n';
    return WriteAll(fd, line, text.size() + 2) == text.size() + 2;
  }
  if (WriteAll(fd, text.data(), text.size()) != text.size()) return false;
  return !endLine || WriteAll(fd, "\r\n", 2) == 2;
}

void MessageOutput::WriteLine(std::string_view text) {
  if (!Put(text, true)) FailFileOperation(kWriteFault, "write", name_);
}

void MessageOutput::Write(std::string_view text) {
  if (!Put(text, false)) FailFileOperation(kWriteFault, "write", name_);
}

void MessageOutput::WriteLineUnchecked(std::string_view text) { (void)Put(text, true); }

void MessageOutput::Close() {
  if (!file_.Close()) FailFileOperation(kWriteFault, "close", name_);
}

}  // namespace dlg
