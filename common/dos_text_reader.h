// Reading a DOS text file line by line.
//
// A line runs up to, not including, a CR; the CR and one LF directly behind
// it are skipped. An LF anywhere else is an ordinary character. A line holds
// at most 255 characters; the rest of a longer physical line is skipped.
// Ctrl-Z (26) or the physical end of the file ends the file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "common/host_file.h"

namespace dlg {

inline constexpr std::size_t kTextLineMax = 255;

class DosTextReader {
 public:
  // Takes over an open file; `name` is shown if a read fails.
  DosTextReader(HostFile file, std::string name);

  // True when no character is left before Ctrl-Z or the physical end.
  bool AtEnd();

  // Reads the next line into `line` (at most kTextLineMax characters) and
  // returns its length. At the end of the file the line is empty.
  std::size_t ReadLine(char* line);

  // Closes the file; a failure ends the run with the read fault number.
  void Close();

 private:
  bool Fill();  // false at the physical end of the file

  HostFile file_;
  std::string name_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool physicalEnd_ = false;
};

}  // namespace dlg
