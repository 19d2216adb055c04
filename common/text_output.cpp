#include "common/text_output.h"

#include <utility>

#include "common/run_exit.h"

namespace dlg {

TextOutput::TextOutput(OutputFile file, std::string name)
    : file_(std::move(file)), name_(std::move(name)), toFile_(true) {
  buffer_.reserve(kFlushSize + 1024);
}

TextOutput TextOutput::InMemory(bool discard) {
  TextOutput output;
  output.discard_ = discard;
  return output;
}

void TextOutput::WriteRepeated(char c, std::size_t count) {
  if (discard_) return;
  buffer_.append(count, c);
  if (toFile_ && buffer_.size() >= kFlushSize) Flush();
}

void TextOutput::Flush() {
  if (file_.Write(buffer_.data(), buffer_.size()) != buffer_.size()) {
    FailFileOperation(kWriteFault, "write", name_);
  }
  buffer_.clear();
}

void TextOutput::Finish() {
  if (!toFile_) return;
  Flush();
  if (!file_.Commit()) FailFileOperation(kWriteFault, "close", name_);
}

}  // namespace dlg
