#include "common/output_file.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "common/host_calls.h"
#include "common/terminal_text.h"

namespace dlg {
namespace {

// ".dlgtmp-" and eight letters or digits: hidden, so listings and wildcards
// such as *.SRC pass it by, and short, so it fits wherever the target does.
std::string TemporaryName() {
  static std::uint64_t counter = 0;
  // Unlike in any other process (the pid), run (the clock) or earlier name
  // of this run (the counter); made unique by the exclusive create.
  std::uint64_t bits =
      (static_cast<std::uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15u) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  bits ^= bits >> 31;
  bits *= 0xBF58476D1CE4E5B9u;
  bits ^= bits >> 29;
  constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".dlgtmp-";
  for (int i = 0; i < 8; ++i) {
    name += kDigits[bits % 36];
    bits /= 36;
  }
  return name;
}

// Makes a new temporary in `directory` with `mode` (under the umask and the
// directory's default ACL); -1 with errno set on failure.
int MakeTemporary(int directory, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName();
    const int fd = Host().openat(directory, name.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The names of the extended attributes of `fd`, each ended by a NUL.
bool AttributeNames(int fd, std::string& names) {
  for (;;) {
    const ssize_t size = Host().flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;  // none can be had: none to keep
    names.assign(static_cast<std::size_t>(size), '\0');
    if (size == 0) return true;
    const ssize_t got = Host().flistxattr(fd, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;  // grown meanwhile: again
  }
}

bool AttributeValue(int fd, const char* name, std::string& value) {
  for (;;) {
    const ssize_t size = Host().fgetxattr(fd, name, nullptr, 0);
    if (size < 0) return false;
    value.assign(static_cast<std::size_t>(size), '\0');
    const ssize_t got = Host().fgetxattr(fd, name, value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

constexpr char kAccessAcl[] = "system.posix_acl_access";

// The group bits a file of `mode` may show when its access ACL `acl` (the
// host's stored form) is lost: those of the group entry that the mask also
// grants, so no one gains access the ACL did not give.
mode_t GroupBitsWithoutAcl(mode_t mode, const std::string& acl) {
  constexpr std::uint16_t kGroupObject = 0x04;
  constexpr std::uint16_t kMask = 0x10;
  constexpr std::size_t kHeader = 4;
  constexpr std::size_t kEntry = 8;
  unsigned group = (mode >> 3) & 7;
  unsigned mask = 7;
  for (std::size_t at = kHeader; at + kEntry <= acl.size(); at += kEntry) {
    std::uint16_t tag = 0;
    std::uint16_t permissions = 0;
    std::memcpy(&tag, acl.data() + at, sizeof tag);
    std::memcpy(&permissions, acl.data() + at + 2, sizeof permissions);
    if (tag == kGroupObject) group = permissions & 7u;
    if (tag == kMask) mask = permissions & 7u;
  }
  return static_cast<mode_t>((group & mask) << 3);
}

void NotKept(std::vector<std::string>& notKept, std::string_view what, int error) {
  notKept.push_back(std::string(what) + ": " + std::strerror(error));
}

// A user by name where the host knows it, else by number.
std::string UserName(uid_t id) {
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
    return found->pw_name;
  }
  return std::to_string(id);
}

// A group by its name where the host knows it, else by its number.
std::string GroupName(gid_t id) {
  group entry{};
  group* found = nullptr;
  char buffer[4096];
  if (::getgrgid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
    return found->gr_name;
  }
  return std::to_string(id);
}

// Gives the temporary `to` what the file `from` it replaces carries: its
// owner and group where the host allows it, every extended attribute the
// process may copy (and none it lacks), and its mode, so that an ACL's
// mask is never widened.
void CarryOver(int from, const struct stat& old, int to, std::vector<std::string>& notKept) {
  // First, since a change of owner clears some of the mode and attributes.
  // Where it is refused the file is the running user's, as any new one,
  // and keeps at least the group where the user belongs to it. A group not
  // kept takes the group's permissions with it (as `cp -p` does): they were
  // granted to the old group, not to whichever the file now has.
  mode_t mode = old.st_mode & 07777;
  if (Host().fchown(to, old.st_uid, old.st_gid) != 0) {
    const int ownerError = errno;
    struct stat now {};
    const bool groupKept = Host().fchown(to, static_cast<uid_t>(-1), old.st_gid) == 0 ||
                           (Host().fstat(to, &now) == 0 && now.st_gid == old.st_gid);
    if (old.st_uid != ::geteuid()) {
      // A set-user-ID bit would now hand out the running user's rights.
      mode &= ~static_cast<mode_t>(S_ISUID);
      NotKept(notKept, "its owner " + UserName(old.st_uid), ownerError);
    }
    if (!groupKept) {
      mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
      NotKept(notKept, "its group " + GroupName(old.st_gid) + " (so no group permissions)",
              ownerError);
    }
  }
  std::string oldNames;
  std::string newNames;
  if (!AttributeNames(from, oldNames)) NotKept(notKept, "extended attributes", errno);
  (void)AttributeNames(to, newNames);
  // What the temporary got from the directory (a default ACL) and the old
  // file lacks goes.
  for (std::size_t at = 0; at < newNames.size(); at += std::strlen(newNames.c_str() + at) + 1) {
    const char* name = newNames.c_str() + at;
    if (std::string_view(oldNames).find(std::string(name) + '\0') != std::string_view::npos) {
      continue;
    }
    if (Host().fremovexattr(to, name) != 0 && std::strcmp(name, kAccessAcl) == 0) {
      NotKept(notKept, "its plain permissions (an inherited ACL stays)", errno);
    }
  }
  for (std::size_t at = 0; at < oldNames.size(); at += std::strlen(oldNames.c_str() + at) + 1) {
    const char* name = oldNames.c_str() + at;
    std::string value;
    const bool copied = AttributeValue(from, name, value) &&
                        Host().fsetxattr(to, name, value.data(), value.size(), 0) == 0;
    if (copied) continue;
    NotKept(notKept, name, errno);
    if (std::strcmp(name, kAccessAcl) == 0) {
      mode = (mode & ~static_cast<mode_t>(S_IRWXG)) | GroupBitsWithoutAcl(mode, value);
    }
  }
  if (Host().fchmod(to, mode) != 0) NotKept(notKept, "mode", errno);
}

bool SyncFile(int fd) {
  for (;;) {
    if (Host().fsync(fd) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// One line of `pieces` on standard error, put together without a memory
// request: what a replace did not keep is told after the output is in
// place, where no failure may undo the run's success. A line that does not
// fit the buffer goes out in more than one write. On a terminal the names
// in it cannot act on it.
void ReportLine(std::initializer_list<std::string_view> pieces, std::string_view lineEnd) {
  const bool terminal = IsTerminal(STDERR_FILENO);
  char line[1024];
  std::size_t used = 0;
  for (std::string_view piece : pieces) {
    while (!piece.empty()) {
      if (sizeof line - used < kShownUnitMax) {
        (void)WriteAll(STDERR_FILENO, line, used);
        used = 0;
      }
      std::size_t put = 0;
      if (terminal) {
        piece.remove_prefix(ShowForTerminal(piece, line + used, sizeof line - used, put));
      } else {
        put = std::min(piece.size(), sizeof line - used);
        std::memcpy(line + used, piece.data(), put);
        piece.remove_prefix(put);
      }
      used += put;
    }
  }
  if (sizeof line - used < lineEnd.size()) {
    (void)WriteAll(STDERR_FILENO, line, used);
    used = 0;
  }
  std::memcpy(line + used, lineEnd.data(), lineEnd.size());
  (void)WriteAll(STDERR_FILENO, line, used + lineEnd.size());
}

}  // namespace

OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(std::move(other.file_)),
      directory_(std::move(other.directory_)),
      name_(std::move(other.name_)),
      temporary_(std::move(other.temporary_)),
      removalSlot_(std::exchange(other.removalSlot_, -1)),
      written_(other.written_),
      failure_(other.failure_),
      temporaryRefused_(other.temporaryRefused_),
      notKept_(std::move(other.notKept_)) {
  other.temporary_.clear();
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Abandon();
    file_ = std::move(other.file_);
    directory_ = std::move(other.directory_);
    name_ = std::move(other.name_);
    temporary_ = std::move(other.temporary_);
    other.temporary_.clear();
    removalSlot_ = std::exchange(other.removalSlot_, -1);
    written_ = other.written_;
    failure_ = other.failure_;
    temporaryRefused_ = other.temporaryRefused_;
    notKept_ = std::move(other.notKept_);
  }
  return *this;
}

bool OutputFile::IsTerminal() const {
  return file_.IsOpen() && dlg::IsTerminal(file_.Descriptor());
}

// The disk starts on each block as soon as it is written, so the sync
// before the rename finds little left to wait for. Only a temporary is
// synced; a file written in place (a device, a FIFO) is left alone.
std::size_t OutputFile::Write(const void* data, std::size_t size) {
  const std::size_t stored = file_.WriteBlock(data, size);
  if (stored != size) {
    failure_ = FileStatus::Of(errno);
  } else if (!temporary_.empty()) {
    (void)Host().sync_file_range(file_.Descriptor(), static_cast<off_t>(written_),
                                 static_cast<off_t>(size));
  }
  written_ += stored;
  return stored;
}

bool OutputFile::Commit() { return PutInPlace(nullptr); }

bool OutputFile::Commit(TerminationHold& hold) { return PutInPlace(&hold); }

bool OutputFile::PutInPlace(TerminationHold* hold) {
  // On the disk before its name is: after a crash the target is then the
  // old file or the whole new one, never an empty or partial file.
  if (!temporary_.empty() && !SyncFile(file_.Descriptor())) {
    failure_ = FileStatus::Of(errno);
    Abandon();
    return false;
  }
  if (!file_.Close()) {
    failure_ = FileStatus::Of(errno);
    Abandon();
    return false;
  }
  if (temporary_.empty()) return true;
  if (hold != nullptr) {
    hold->Begin();
  } else {
    HoldTerminationSignalsToTheEnd();
  }
  const int dir = directory_.Descriptor();
  const bool renamed = Host().renameat(dir, temporary_.c_str(), dir, name_.c_str()) == 0;
  if (!renamed) {
    failure_ = FileStatus::Of(errno);
    (void)Host().unlinkat(dir, temporary_.c_str(), 0);
  }
  KeepOnTermination(removalSlot_);
  removalSlot_ = -1;
  temporary_.clear();
  (void)directory_.Close();
  return renamed;
}

void OutputFile::Abandon() {
  (void)file_.Close();
  if (temporary_.empty()) return;
  const TerminationSignalsHeld held;
  (void)Host().unlinkat(directory_.Descriptor(), temporary_.c_str(), 0);
  KeepOnTermination(removalSlot_);
  removalSlot_ = -1;
  temporary_.clear();
  (void)directory_.Close();
}

int CreateOutput(std::string_view dosName, OutputFile& output, KeptApart keepApart) {
  std::string path;
  if (const int code = ResolveHostPath(dosName, path); code != kNoError) {
    output.Abandon();
    output.failure_ = FileStatus{code, 0};
    return code;
  }
  return CreateHostOutput(path, output, keepApart);
}

int CreateHostOutput(const std::string& path, OutputFile& output, KeptApart keepApart) {
  output.Abandon();
  output.failure_ = {};
  output.temporaryRefused_ = false;
  output.notKept_.clear();
  auto fail = [&output](FileStatus status) {
    output.failure_ = status;
    return status.code;
  };

  OutputTarget target;
  FileStatus found;
  if (!FindOutputTarget(path, target, found)) return fail(found);
  const int dir = target.directory.Descriptor();
  HostFile inPlace;
  if (target.exists) {
    if (S_ISDIR(target.info.st_mode)) return fail({kAccessDenied, EISDIR});
    // Opened without emptying: a target that may not be written is refused
    // here, before anything is renamed around it.
    const int fd =
        Host().openat(dir, target.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0);
    if (fd < 0) return fail(FileStatus::Of(errno));
    inPlace = HostFile(fd);
    if (IsOneOf(fd, keepApart)) return fail({kAccessDenied, 0});
    if (!S_ISREG(target.info.st_mode)) {
      output.file_ = std::move(inPlace);
      return kNoError;
    }
  }

  std::string temporary;
  int fd = -1;
  int slot = -1;
  {
    const TerminationSignalsHeld held;
    // A replacement is private until it carries the old file's mode.
    fd = MakeTemporary(dir, target.exists ? 0600 : 0666, temporary);
    if (fd >= 0) {
      slot = RemoveOnTermination(dir, temporary);
      if (slot < 0) {
        (void)Host().close(fd);
        (void)Host().unlinkat(dir, temporary.c_str(), 0);
        return fail({kTooManyOpenFiles, 0});
      }
    }
  }
  if (fd < 0) {
    const int error = errno;
    if (target.exists && (error == EACCES || error == EPERM)) {
      // The directory refuses new files, but the target itself may be
      // written: the one case written in place.
      if (Host().ftruncate(inPlace.Descriptor(), 0) != 0) return fail(FileStatus::Of(errno));
      output.file_ = std::move(inPlace);
      return kNoError;
    }
    output.temporaryRefused_ = true;
    return fail({!target.exists && error == ENOENT ? kPathNotFound : DosCodeFor(error), error});
  }
  if (target.exists) CarryOver(inPlace.Descriptor(), target.info, fd, output.notKept_);
  output.file_ = HostFile(fd);
  output.directory_ = std::move(target.directory);
  output.name_ = std::move(target.name);
  output.temporary_ = std::move(temporary);
  output.removalSlot_ = slot;
  return kNoError;
}

void ReportNotKept(const OutputFile& output, std::string_view name, std::string_view lineEnd,
                   std::string_view program) {
  for (const std::string& what : output.NotKept()) {
    ReportLine({program, name, ": replaced without ", what}, lineEnd);
  }
}

void ReportTemporaryRefused(const OutputFile& output, std::string_view name,
                            std::string_view lineEnd) {
  if (!output.TemporaryRefused()) return;
  ReportLine({name, ": cannot make a temporary file beside it: ", output.Failure().Reason()},
             lineEnd);
}

}  // namespace dlg
