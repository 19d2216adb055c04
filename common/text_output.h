// One checked, buffered writer per generated text file. Every line goes
// through it; a failed write, flush or close ends the run with the write
// fault number, so an incomplete file is never reported as written, and
// the file replaces its target only once it is complete (OutputFile).
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/output_file.h"
#include "common/short_copy.h"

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
    // The room is tested once for all the pieces of a call, each counted
    // at the most it can take, while the block has that much left.
    if ((RoomOf(pieces) + ... + std::size_t{0}) < static_cast<std::size_t>(limit_ - next_)) {
      // Through a local pointer, which the bytes written cannot change for
      // the compiler, as they could the writer's own.
      char* at = next_;
      (PutInRoom(at, pieces), ...);
      next_ = at;
    } else {
      (Put(pieces), ...);
    }
  }
  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    Write(pieces..., std::string_view("\r\n"));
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

  // Pieces go straight into the file's block while they fit; the rest, and
  // everything of an in-memory writer (which has no block), takes PutMore.
  void Put(std::string_view text) {
    if (text.empty()) return;
    if (text.size() < static_cast<std::size_t>(limit_ - next_)) {
      CopyShort(next_, text.data(), text.size());
      next_ += text.size();
      return;
    }
    PutMore(text);
  }
  template <DecimalNumber Number>
  void Put(Number value) {
    if (limit_ - next_ >= kNumberRoom) {
      PutInRoom(next_, value);
      return;
    }
    char digits[kNumberRoom];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    PutMore(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  // The most a piece can take, and the piece put where there is room.
  static std::size_t RoomOf(std::string_view text) { return text.size(); }
  template <DecimalNumber Number>
  static std::size_t RoomOf(Number) {
    return kNumberRoom;
  }
  static void PutInRoom(char*& at, std::string_view text) {
    CopyShort(at, text.data(), text.size());
    at += text.size();
  }
  template <DecimalNumber Number>
  static void PutInRoom(char*& at, Number value) {
    // Most numbers of a source are below 100 (a place, a width, a
    // length): one or two digits, written without a conversion. A
    // negative number is no such number, unsigned.
    if (const auto small = static_cast<std::make_unsigned_t<Number>>(value); small < 100) {
      const auto pair = static_cast<std::size_t>(small) * 2;
      if (small < 10) {
        *at++ = kDigitPairs[pair + 1];
      } else {
        at[0] = kDigitPairs[pair];
        at[1] = kDigitPairs[pair + 1];
        at += 2;
      }
      return;
    }
    at = std::to_chars(at, at + kNumberRoom, value).ptr;
  }
  void PutMore(std::string_view text);
  void Flush();

  // A file is written in blocks of this size.
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;
  static constexpr std::ptrdiff_t kNumberRoom = 24;
  // The two digits of every number below 100.
  static constexpr char kDigitPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445"
      "46474849505152535455565758596061626364656667686970717273747576777879808182838485868788899091"
      "9293949596979899";

  OutputFile file_;
  std::string name_;
  std::unique_ptr<char[]> block_;  // none for an in-memory writer that keeps its text
  char* next_ = nullptr;
  char* limit_ = nullptr;
  std::string buffer_;  // an in-memory writer's text
  bool toFile_ = false;
  bool discard_ = false;
};

}  // namespace dlg
