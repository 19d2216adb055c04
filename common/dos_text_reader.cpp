#include "common/dos_text_reader.h"

#include <cstring>
#include <utility>

#include "common/run_exit.h"

namespace dlg {
namespace {
constexpr std::size_t kBlockSize = 1 << 17;
constexpr char kCtrlZ = 26;
constexpr char kCr = '\r';
constexpr char kLf = '\n';
}  // namespace

// Behind a block: the CR of a last line, and a margin of bytes the line's
// readers may look at (set behind the data, never taken as characters).
DosTextReader::DosTextReader(HostFile file, std::string name)
    : file_(std::move(file)),
      name_(std::move(name)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBlockSize + 1 + kLineLookBehind)) {}

bool DosTextReader::Fill(std::size_t want) {
  while (end_ - pos_ < want && !physicalEnd_) {
    // Keep what is left at the front and read behind it.
    std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    const long long got = file_.ReadBlock(buffer_.get() + end_, kBlockSize - end_);
    if (got < 0) FailFileOperation(kReadFault, "read", name_);
    const auto count = static_cast<std::size_t>(got);
    // A Ctrl-Z ends the file here and now: nothing behind it is ever read.
    if (const void* ctrlZ = std::memchr(buffer_.get() + end_, kCtrlZ, count)) {
      end_ = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer_.get());
      physicalEnd_ = true;
    } else {
      end_ += count;
      physicalEnd_ = count == 0;
    }
    std::memset(buffer_.get() + end_, 0, 1 + kLineLookBehind);
  }
  return pos_ < end_;
}

void DosTextReader::SkipLineEnd() {
  while (skipRest_ && Fill(1)) {
    const char* start = buffer_.get() + pos_;
    const void* cr = std::memchr(start, kCr, end_ - pos_);
    if (cr == nullptr) {
      pos_ = end_;
      continue;
    }
    pos_ += static_cast<std::size_t>(static_cast<const char*>(cr) - start) + 1;
    skipRest_ = false;
    skipLf_ = true;
  }
  skipRest_ = false;
  if (skipLf_ && Fill(1) && buffer_[pos_] == kLf) ++pos_;
  skipLf_ = false;
}

bool DosTextReader::AtEnd() {
  SkipLineEnd();
  return !Fill(1);
}

std::string_view DosTextReader::ReadLine() {
  SkipLineEnd();
  Fill(kLineWindow);
  char* start = buffer_.get() + pos_;
  const std::size_t avail = end_ - pos_;
  const std::size_t window = avail < kLineWindow ? avail : kLineWindow;
  if (const void* cr = std::memchr(start, kCr, window)) {
    const auto length = static_cast<std::size_t>(static_cast<const char*>(cr) - start);
    pos_ += length + 1;
    skipLf_ = true;
    return {start, length};
  }
  if (avail > kTextLineMax) {  // a long line: its first characters only
    pos_ += kTextLineMax;
    skipRest_ = true;
    return {start, kTextLineMax};
  }
  // The last line, ended by the end of the file: the CR goes in the spare
  // byte behind the data.
  start[avail] = kCr;
  pos_ = end_;
  return {start, avail};
}

void DosTextReader::Close() {
  if (!file_.Close()) FailFileOperation(kReadFault, "close", name_);
}

}  // namespace dlg
