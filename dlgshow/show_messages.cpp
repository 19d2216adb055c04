#include "dlgshow/show_messages.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/host_file.h"
#include "common/run_exit.h"
#include "screen/dos_glyphs.h"

namespace dlg {

MessageCapture::MessageCapture(const std::string& input) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    throw InputFailure{{input + ": cannot take its report from the loader: " + std::strerror(errno)},
                       kReportedFailure};
  }
  readEnd_ = ends[0];
  output_.RedirectTo(HostFile(ends[1]), "the captured messages");
  output_.UseHostLineEnds();
}

MessageCapture::~MessageCapture() {
  if (readEnd_ >= 0) ::close(readEnd_);
}

std::vector<std::string> MessageCapture::Lines() {
  output_.RedirectTo(HostFile(), "");  // closes the write end: the read sees the end
  std::string all;
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(readEnd_, chunk, sizeof chunk);
    if (got > 0) {
      all.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string ShownLine(std::string_view bytes, bool onTerminal) {
  if (!onTerminal) return std::string(bytes);
  std::string out;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 && code < 127) {
      out += c;
    } else {
      // Code 0 has a blank for its glyph; a NUL is still a cell.
      AppendUtf8(out, code == 0 ? U' ' : DisplayGlyph(code));
    }
  }
  return out;
}

}  // namespace dlg
