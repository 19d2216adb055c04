// The messages of a run caught instead of shown: what the script loader
// reports, say, so that a program can put the input's name in front of it.
#pragma once

#include <string>
#include <vector>

#include "common/message_output.h"

namespace dlg {

// Thrown when the host gives no pipe to catch the messages in (no
// descriptor left, say): `error` is the host's errno.
struct MessageCaptureUnavailable {
  int error;
};

// Collects what is written to its output. The loader writes at most a
// two-line report, far below what a pipe holds, so no reader is needed
// while it writes.
class MessageCapture {
 public:
  // Throws MessageCaptureUnavailable when the host gives no pipe, so the
  // program can say so with the input's name.
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  MessageOutput& Output() { return output_; }
  // The lines written so far, without their line ends.
  std::vector<std::string> Lines();

 private:
  int readEnd_ = -1;
  MessageOutput output_;
};

}  // namespace dlg
