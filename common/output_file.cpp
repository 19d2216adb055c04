#include "common/output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "common/signal_handlers.h"

namespace dlg {
namespace {

// Enough of the target's name to show whose temporary it is, while the
// whole stays within the host's 255-byte name limit.
constexpr std::size_t kShownNameMax = 200;

// Outputs whose first write is smaller than this are written as they come.
constexpr std::size_t kReserveFrom = std::size_t{1} << 20;
// Space is reserved in steps that double from the first to the largest.
constexpr std::uint64_t kFirstReserveStep = std::uint64_t{8} << 20;
constexpr std::uint64_t kLargestReserveStep = std::uint64_t{64} << 20;

// ".OUT.SRC.partial-XXXXXX" beside "OUT.SRC": hidden, so listings and
// wildcards such as *.SRC pass it by; the X are made unique by mkostemp.
std::string TemporaryPattern(const std::string& target) {
  const std::size_t slash = target.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return target.substr(0, nameStart) + "." + target.substr(nameStart, kShownNameMax) +
         ".partial-XXXXXX";
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(std::move(other.file_)),
      target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      removalSlot_(std::exchange(other.removalSlot_, -1)),
      written_(other.written_),
      reserved_(other.reserved_),
      reserving_(other.reserving_) {
  other.temporary_.clear();
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Abandon();
    file_ = std::move(other.file_);
    target_ = std::move(other.target_);
    temporary_ = std::move(other.temporary_);
    other.temporary_.clear();
    removalSlot_ = std::exchange(other.removalSlot_, -1);
    written_ = other.written_;
    reserved_ = other.reserved_;
    reserving_ = other.reserving_;
  }
  return *this;
}

std::size_t OutputFile::Write(const void* data, std::size_t size) {
  if (!temporary_.empty()) Reserve(size);
  const std::size_t stored = file_.WriteBlock(data, size);
  written_ += stored;
  return stored;
}

// A file system that allocates blocks only when it writes them back (ext4's
// delayed allocation) writes a new file back whole, and makes the rename
// wait for it, when that file replaces an existing one. Space reserved ahead
// of the writes is allocated already, so the rename stays cheap; what is not
// used is given back by Commit. Where nothing can be reserved, or the first
// write is small, the file is written as it comes: reserving only later
// would not spare the write-back.
void OutputFile::Reserve(std::size_t size) {
  if (reserving_ == Reserving::kNotYet) {
    reserving_ = size >= kReserveFrom ? Reserving::kOn : Reserving::kOff;
  }
  const std::uint64_t end = written_ + size;
  if (reserving_ != Reserving::kOn || end <= reserved_) return;
  const std::uint64_t step = std::min(std::max(kFirstReserveStep, reserved_), kLargestReserveStep);
  const std::uint64_t length = std::max(end, reserved_ + step) - reserved_;
  if (::fallocate(file_.Descriptor(), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(reserved_),
                  static_cast<off_t>(length)) != 0) {
    reserving_ = Reserving::kOff;
    return;
  }
  reserved_ += length;
}

bool OutputFile::Commit() {
  if (reserved_ > written_) {
    // Reserved space past the end is given back; should that fail, the
    // file only keeps some unused room.
    [[maybe_unused]] const int ignored =
        ::ftruncate(file_.Descriptor(), static_cast<off_t>(written_));
  }
  const bool closed = file_.Close();
  if (temporary_.empty()) return closed;
  if (!closed) {
    Abandon();
    return false;
  }
  const TerminationSignalsHeld held;
  const bool renamed = ::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!renamed) ::unlink(temporary_.c_str());
  KeepOnTermination(removalSlot_);
  removalSlot_ = -1;
  temporary_.clear();
  return renamed;
}

void OutputFile::Abandon() {
  (void)file_.Close();
  if (temporary_.empty()) return;
  const TerminationSignalsHeld held;
  ::unlink(temporary_.c_str());
  KeepOnTermination(removalSlot_);
  removalSlot_ = -1;
  temporary_.clear();
}

int CreateOutput(std::string_view dosName, OutputFile& output, KeptApart keepApart) {
  output.Abandon();
  std::string target;
  if (const int code = ResolveHostPath(dosName, target); code != kNoError) return code;
  if (const int code = FollowLinks(target); code != kNoError) return code;

  struct stat existing;
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return DosCodeFor(errno);
  HostFile inPlace;
  if (exists) {
    if (S_ISDIR(existing.st_mode)) return kAccessDenied;
    // Opened without emptying: a target that may not be written is refused
    // here, before anything is renamed around it.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return DosCodeFor(errno);
    inPlace = HostFile(fd);
    if (IsOneOf(fd, keepApart)) return kAccessDenied;
    if (!S_ISREG(existing.st_mode)) {
      output.file_ = std::move(inPlace);
      output.target_ = std::move(target);
      return kNoError;
    }
  }

  std::string temporary = TemporaryPattern(target);
  const TerminationSignalsHeld held;
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (!exists) return error == ENOENT ? kPathNotFound : DosCodeFor(error);
    // The directory refuses new files, but the target itself may be written.
    if (::ftruncate(inPlace.Descriptor(), 0) != 0) return DosCodeFor(errno);
    output.file_ = std::move(inPlace);
    output.target_ = std::move(target);
    return kNoError;
  }
  const int slot = RemoveOnTermination(temporary);
  if (slot < 0) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return kTooManyOpenFiles;
  }
  if (exists) {
    // The owner is kept where the system allows it; elsewhere the file is
    // the running user's, as any new file would be.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
    }
    (void)::fchmod(fd, existing.st_mode & 07777);
  } else {
    (void)::fchmod(fd, 0666 & ~CurrentUmask());
  }
  output.file_ = HostFile(fd);
  output.target_ = std::move(target);
  output.temporary_ = std::move(temporary);
  output.removalSlot_ = slot;
  return kNoError;
}

}  // namespace dlg
