#include "common/dos_text_reader.h"

#include <sys/stat.h>

#include <cstring>
#include <utility>

#include "common/host_calls.h"
#include "common/run_exit.h"

namespace dlg {
namespace {
constexpr std::size_t kBlockSize = 1 << 17;
// Room for two of the longest lines, whatever the file's size.
constexpr std::size_t kSmallestBlock = 512;
constexpr char kLf = '\n';

std::size_t RegularFileSize(const HostFile& file) {
  struct stat info {};
  if (Host().fstat(file.Descriptor(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<std::size_t>(info.st_size);
}

// A file smaller than a block is read whole by the first read, and the
// second finds its end; more room would only be touched and freed.
std::size_t BlockSizeFor(std::size_t fileSize) {
  if (fileSize == 0 || fileSize >= kBlockSize) return kBlockSize;
  return fileSize + 1 < kSmallestBlock ? kSmallestBlock : fileSize + 1;
}
}  // namespace

// Behind each block one spare byte: the CR of a last line that the end of
// the file ended.
DosTextReader::DosTextReader(HostFile file, std::string name)
    : file_(std::move(file)),
      name_(std::move(name)),
      knownSize_(RegularFileSize(file_)),
      blockSize_(BlockSizeFor(knownSize_)),
      blocks_{std::make_unique_for_overwrite<char[]>(blockSize_ + 1),
              std::make_unique_for_overwrite<char[]>(blockSize_ + 1)},
      buffer_(blocks_[0].get()) {}

bool DosTextReader::Fill(std::size_t want) {
  while (end_ - pos_ < want && !physicalEnd_) {
    // What is left goes to the front of a block and the file is read
    // behind it, in the other block while this one holds the last line.
    const std::size_t left = end_ - pos_;
    char* to = buffer_;
    if (lineInBuffer_) {
      to = buffer_ == blocks_[0].get() ? blocks_[1].get() : blocks_[0].get();
      lineInBuffer_ = false;
    }
    std::memmove(to, buffer_ + pos_, left);
    buffer_ = to;
    pos_ = 0;
    end_ = left;
    const long long got = file_.ReadBlock(buffer_ + end_, blockSize_ - end_);
    if (got < 0) FailFileOperation(kReadFault, "read", name_);
    const auto count = static_cast<std::size_t>(got);
    // A Ctrl-Z ends the file here and now: nothing behind it is ever read.
    // One scan of the block costs less than a second look at every line.
    if (const void* ctrlZ = std::memchr(buffer_ + end_, kDosEndOfFile, count)) {
      end_ = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer_);
      physicalEnd_ = true;
    } else {
      end_ += count;
      physicalEnd_ = count == 0;
    }
  }
  return pos_ < end_;
}

void DosTextReader::SkipLineEnd() {
  while (skipRest_ && Fill(1)) {
    const char* start = buffer_ + pos_;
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
  lineInBuffer_ = true;
  char* start = buffer_ + pos_;
  const std::size_t avail = end_ - pos_;
  const std::size_t window = avail < kLineWindow ? avail : kLineWindow;
  const std::size_t length = CrOffset(start, window);
  if (length < window) {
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

bool DosTextReader::ReadLineAfterAll(std::string_view& line) {
  if (AtEnd()) return false;
  line = ReadLine();
  return true;
}

void DosTextReader::Close() {
  if (!file_.Close()) FailFileOperation(kReadFault, "close", name_);
}

}  // namespace dlg
