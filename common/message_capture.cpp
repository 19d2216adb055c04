/*
 * Catches messages in a pipe: output_ writes into one end, and Lines() closes that end, drains the
 * other and splits the bytes at LF. Calling Lines() ends the capture, as later messages would go
 * to standard output.
 */
#include "common/message_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/host_file.h"

namespace dlg {

MessageCapture::MessageCapture() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    throw MessageCaptureUnavailable{errno};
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
  // "a\n\nb\n" gives "a", "" and "b": the final LF adds no empty line.
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace dlg
