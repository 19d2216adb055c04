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
#include "common/short_string.h"

namespace dlg {

// A line holds what a short string can.
inline constexpr std::size_t kTextLineMax = kShortStringMax;
// Ctrl-Z: the end of a DOS text file wherever it stands, so no text a file
// holds can contain it.
inline constexpr char kDosEndOfFile = 26;

class DosTextReader {
 public:
  // Takes over an open file; `name` is shown if a read fails.
  DosTextReader(HostFile file, std::string name);

  // The file's size when the host knows it (a regular file), else 0: what
  // the stores that keep its contents can expect to need.
  std::size_t KnownSize() const { return knownSize_; }

  // True when no character is left before Ctrl-Z or the physical end.
  bool AtEnd();

  // The next line (at most kTextLineMax characters). A line shorter than
  // kTextLineMax has a CR right behind it, whatever ended it. At the end of
  // the file the line is empty.
  //
  // A line stays where it is, unchanged, until the next line is asked for,
  // even when that asking finds the end of the file: the last line can
  // still be shown then.
  std::string_view ReadLine();

  // ReadLine when a line is left (AtEnd false); false, `line` untouched and
  // the last line still in place, when none is.
  bool ReadLineIfAny(std::string_view& line) {
    // The usual case: a line ended by a CR within the bytes read already,
    // with room behind it for the longest line.
    if (!skipRest_ && end_ - pos_ > kLineWindow) {
      if (skipLf_ && buffer_[pos_] == '\n') ++pos_;
      skipLf_ = false;
      char* start = buffer_ + pos_;
      const std::size_t length = CrOffset(start, kLineWindow);
      if (length < kLineWindow) {
        pos_ += length + 1;
        skipLf_ = true;
        lineInBuffer_ = true;
        line = std::string_view(start, length);
        return true;
      }
    }
    return ReadLineAfterAll(line);
  }

  // Closes the file; a failure ends the run with the read fault number.
  void Close();

 private:
  // A whole line and the character behind it: what one ReadLine looks at.
  static constexpr std::size_t kLineWindow = kTextLineMax + 1;
  static constexpr char kCr = '\r';

  // Where the first CR of the `count` bytes at `start` is; `count` when
  // there is none. Ctrl-Z needs no test here: the block ends before one.
  static std::size_t CrOffset(const char* start, std::size_t count) {
    const void* cr = std::memchr(start, kCr, count);
    return cr == nullptr ? count : static_cast<std::size_t>(static_cast<const char*>(cr) - start);
  }
  // ReadLineIfAny where the usual case does not hold.
  bool ReadLineAfterAll(std::string_view& line);
  // Makes at least `want` bytes available from `pos_` unless the file ends
  // first; false when none is left.
  bool Fill(std::size_t want);
  void SkipLineEnd();

  HostFile file_;
  std::string name_;
  std::size_t knownSize_ = 0;
  std::size_t blockSize_;  // of each block: a small file's size, at most 128 KiB
  // Two blocks, read into by turns: while the last line handed out lies in
  // one, the bytes still to come move to the other, so that line stays.
  std::unique_ptr<char[]> blocks_[2];
  char* buffer_;               // the block being read
  bool lineInBuffer_ = false;  // the last line handed out lies in buffer_
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool physicalEnd_ = false;  // no more bytes: end of the file or a Ctrl-Z read
  bool skipRest_ = false;     // the last line was cut: skip up to its CR
  bool skipLf_ = false;       // the last line ended in a CR: skip one LF
};

}  // namespace dlg
