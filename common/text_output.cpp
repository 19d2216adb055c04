/*
 * Gathers text in a block and writes the block out once it is full and more text comes. A
 * discarding writer starts its block again instead, and a keeping one has no block, so its text
 * goes to buffer_. For a file, Finish has to come last: it writes what the block still holds and
 * commits.
 */
#include "common/text_output.h"

#include <cstring>
#include <utility>

#include "common/run_exit.h"

namespace dlg {

// block_ is declared before next_ and limit_, so it is already allocated when they are taken from
// it.
TextOutput::TextOutput(OutputFile file, std::string name)
    : file_(std::move(file)),
      name_(std::move(name)),
      block_(std::make_unique_for_overwrite<char[]>(kBlockSize)),
      next_(block_.get()),
      limit_(block_.get() + kBlockSize),
      toFile_(true) {}

TextOutput TextOutput::InMemory(bool discard) {
  TextOutput output;
  output.discard_ = discard;
  if (discard) {  // a block written over again and again
    output.block_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
    output.next_ = output.block_.get();
    output.limit_ = output.block_.get() + kBlockSize;
  }
  return output;
}

void TextOutput::WriteRepeated(char c, std::size_t count) {
  if (count < static_cast<std::size_t>(limit_ - next_)) {  // room in the block: the usual case
    std::memset(next_, c, count);
    next_ += count;
    return;
  }
  // A writer that keeps its text comes here for every count, as its room is 0.
  while (count > 0) {
    const std::size_t piece = count < 256 ? count : 256;
    char copies[256];
    std::memset(copies, c, piece);
    Put(std::string_view(copies, piece));
    count -= piece;
  }
}

void TextOutput::PutMore(std::string_view text) {
  if (!toFile_ && !discard_) {
    buffer_.append(text);
    return;
  }
  while (!text.empty()) {
    if (next_ == limit_) {
      if (discard_) {
        next_ = block_.get();
      } else {
        Flush();
      }
    }
    const auto room = static_cast<std::size_t>(limit_ - next_);
    const std::size_t piece = text.size() < room ? text.size() : room;
    std::memcpy(next_, text.data(), piece);
    next_ += piece;
    text.remove_prefix(piece);
  }
}

void TextOutput::Flush() {
  const auto size = static_cast<std::size_t>(next_ - block_.get());
  if (file_.Write(block_.get(), size) != size) FailFileOperation(kWriteFault, "write", name_);
  next_ = block_.get();
}

void TextOutput::Finish() {
  if (!toFile_) return;
  // The last block is usually only partly filled and has to reach the file before the commit.
  Flush();
  if (!file_.Commit()) FailFileOperation(kWriteFault, "close", name_);
  ReportNotKept(file_, name_, "\r\n");
}

}  // namespace dlg
