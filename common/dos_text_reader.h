// Reading a DOS text file line by line, in large blocks, without copying.
//
// A line runs up to, not including, a CR; the CR and one LF directly behind
// it are skipped. An LF anywhere else is an ordinary character. A line holds
// at most 255 characters; the rest of a longer physical line is skipped, but
// only when the next line is asked for. Ctrl-Z (26) or the physical end of
// the file ends the file.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/host_file.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dlg {

inline constexpr std::size_t kTextLineMax = 255;
// Bytes behind a line (and its CR) that may be read, though they are no
// part of it: room for reading sixteen characters at a time.
inline constexpr std::size_t kLineLookBehind = 16;

class DosTextReader {
 public:
  // Takes over an open file; `name` is shown if a read fails.
  DosTextReader(HostFile file, std::string name);

  // True when no character is left before Ctrl-Z or the physical end.
  bool AtEnd();

  // The next line (at most kTextLineMax characters), held in the reader's
  // buffer until the next call. A line shorter than kTextLineMax has a CR
  // right behind it, whatever ended it; kLineLookBehind bytes behind the
  // line and its CR are readable. At the end of the file the line is empty.
  std::string_view ReadLine();

  // ReadLine when a line is left (AtEnd false); false, `line` untouched and
  // the last line still in the buffer, when none is.
  bool ReadLineIfAny(std::string_view& line) {
    // The usual case: a whole line ended by a CR, in the buffer already.
    if (!skipRest_ && end_ - pos_ > kLineWindow) {
      if (skipLf_ && buffer_[pos_] == '\n') ++pos_;
      skipLf_ = false;
      char* start = buffer_.get() + pos_;
      const std::size_t length = CrOffset(start);
      if (length < kLineWindow) {
        pos_ += length + 1;
        skipLf_ = true;
        line = std::string_view(start, length);
        return true;
      }
    }
    if (AtEnd()) return false;
    line = ReadLine();
    return true;
  }

  // Closes the file; a failure ends the run with the read fault number.
  void Close();

 private:
  // A whole line and the character behind it: what one ReadLine looks at.
  static constexpr std::size_t kLineWindow = kTextLineMax + 1;

  // Where the first CR of the kLineWindow bytes at `start` is; kLineWindow
  // when there is none. Most lines are short: 32 bytes are looked at at
  // once, without a library call.
  static std::size_t CrOffset(const char* start) {
#if defined(__SSE2__)
    static_assert(kLineWindow % 32 == 0, "the window is read in pieces of 32");
    const __m128i cr = _mm_set1_epi8('\r');
    for (std::size_t i = 0; i < kLineWindow; i += 32) {
      const auto* piece = reinterpret_cast<const __m128i*>(start + i);
      const auto low = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(piece), cr)));
      const auto high = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(piece + 1), cr)));
      const unsigned mask = low | high << 16;
      if (mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    return kLineWindow;
#else
    const void* found = std::memchr(start, '\r', kLineWindow);
    return found == nullptr ? kLineWindow
                            : static_cast<std::size_t>(static_cast<const char*>(found) - start);
#endif
  }

  // Makes at least `want` bytes available from `pos_` unless the file ends
  // first; false when none is left.
  bool Fill(std::size_t want);
  void SkipLineEnd();

  HostFile file_;
  std::string name_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool physicalEnd_ = false;  // no more bytes: end of the file or a Ctrl-Z read
  bool skipRest_ = false;     // the last line was cut: skip up to its CR
  bool skipLf_ = false;       // the last line ended in a CR: skip one LF
};

}  // namespace dlg
