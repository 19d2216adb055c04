// One checked, buffered writer per generated text file. Every line goes
// through it; a failed write, flush or close ends the run with the write
// fault number, so an incomplete file is never reported as written, and
// the file replaces its target only once it is complete (OutputFile).
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/output_file.h"

namespace dlg {

// A number a line may show in decimal; characters and truth values are not.
template <typename T>
concept DecimalNumber = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

class TextOutput {
 public:
  // Writes into `file`, shown as `name` on failure.
  TextOutput(OutputFile file, std::string name);

  // Keeps everything in memory (tests, fuzzing, measurements); with
  // `discard` nothing is kept at all.
  static TextOutput InMemory(bool discard = false);

  // Writes the pieces one after the other: texts as they are, numbers in
  // decimal. The pieces go straight into the buffer, so a line is never
  // built as a text of its own first.
  template <typename... Pieces>
  void Write(const Pieces&... pieces) {
    (Put(pieces), ...);
  }
  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    (Put(pieces), ...);
    EndLine();
  }
  void EndLine() { Put(std::string_view("\r\n")); }

  // `count` copies of `c`.
  void WriteRepeated(char c, std::size_t count);

  // Flushes, closes and commits the file, all checked. A writer dropped
  // without it leaves the target as it was.
  void Finish();

  // What an in-memory writer holds.
  const std::string& Text() const { return buffer_; }

 private:
  TextOutput() = default;

  void Put(std::string_view text) {
    if (discard_) return;
    buffer_.append(text);
    if (toFile_ && buffer_.size() >= kFlushSize) Flush();
  }
  template <DecimalNumber Number>
  void Put(Number value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  void Flush();

  static constexpr std::size_t kFlushSize = 1 << 16;

  OutputFile file_;
  std::string name_;
  std::string buffer_;
  bool toFile_ = false;
  bool discard_ = false;
};

}  // namespace dlg
