#include "common/dos_text_reader.h"

#include <cstring>
#include <utility>

#include "common/run_exit.h"

namespace dlg {
namespace {
constexpr std::size_t kBufferSize = 1 << 16;
constexpr char kCtrlZ = 26;
constexpr char kCr = '\r';
constexpr char kLf = '\n';
}  // namespace

DosTextReader::DosTextReader(HostFile file, std::string name)
    : file_(std::move(file)), name_(std::move(name)), buffer_(new char[kBufferSize]) {}

bool DosTextReader::Fill() {
  if (pos_ < end_) return true;
  if (physicalEnd_) return false;
  const long long got = file_.ReadBlock(buffer_.get(), kBufferSize);
  if (got < 0) FailFileOperation(kReadFault, "read", name_);
  pos_ = 0;
  end_ = static_cast<std::size_t>(got);
  if (end_ == 0) physicalEnd_ = true;
  return end_ > 0;
}

bool DosTextReader::AtEnd() { return !Fill() || buffer_[pos_] == kCtrlZ; }

std::size_t DosTextReader::ReadLine(char* line) {
  std::size_t length = 0;
  while (Fill()) {
    // Scan the buffered run up to the next CR or Ctrl-Z in one go.
    const char* start = buffer_.get() + pos_;
    const std::size_t avail = end_ - pos_;
    const void* cr = std::memchr(start, kCr, avail);
    std::size_t run = cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start)
                                    : avail;
    if (const void* ctrlZ = std::memchr(start, kCtrlZ, run); ctrlZ != nullptr) {
      run = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - start);
    }
    const std::size_t room = kTextLineMax - length;
    std::memcpy(line + length, start, run < room ? run : room);
    length += run < room ? run : room;
    pos_ += run;
    if (run == avail) continue;
    if (buffer_[pos_] == kCtrlZ) break;  // stays unread: the file ends here
    ++pos_;                               // the CR
    if (Fill() && buffer_[pos_] == kLf) ++pos_;
    break;
  }
  return length;
}

void DosTextReader::Close() {
  if (!file_.Close()) FailFileOperation(kReadFault, "close", name_);
}

}  // namespace dlg
