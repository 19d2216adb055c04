// One checked, buffered writer per generated text file. Every line goes
// through it; a failed write, flush or close ends the run with the write
// fault number, so an incomplete file is never reported as written.
#pragma once

#include <string>
#include <string_view>

#include "common/host_file.h"

namespace dlg {

class TextOutput {
 public:
  // Writes into `file`, shown as `name` on failure.
  TextOutput(HostFile file, std::string name);

  // Keeps everything in memory (tests, fuzzing, measurements); with
  // `discard` nothing is kept at all.
  static TextOutput InMemory(bool discard = false);

  void Write(std::string_view text);
  void EndLine() { Write("\r\n"); }
  void Line(std::string_view text) {
    Write(text);
    EndLine();
  }

  // Flushes and closes the file, both checked.
  void Finish();

  // What an in-memory writer holds.
  const std::string& Text() const { return buffer_; }

 private:
  TextOutput() = default;
  void Flush();

  HostFile file_;
  std::string name_;
  std::string buffer_;
  bool toFile_ = false;
  bool discard_ = false;
};

}  // namespace dlg
