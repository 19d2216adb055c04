#include "common/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include "common/host_calls.h"
#include "common/text_case.h"

namespace dlg {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return Host().fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return Host().fstatat(AT_FDCWD, path.c_str(), &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// The one entry of `dir` equal to `component` ignoring case, or the
// component itself when there is none or more than one, into `match`.
// A directory that cannot be read through gives its error code, unless it
// does not exist: the open that follows reports that.
int MatchEntry(const std::string& dir, const std::string& component, std::string& match) {
  match = component;
  std::string found;
  int matches = 0;
  const int error = ForEachDirectoryEntry(dir, [&](std::string_view entry) {
    if (EqualIgnoringCase(entry, component)) {
      found = entry;
      ++matches;
    }
  });
  if (error == ENOENT || error == ENOTDIR) return kNoError;
  if (error != 0) return DosCodeFor(error);
  if (matches == 1) match = found;
  return kNoError;
}

// The directory part of a host path, "" for the current directory.
std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A directory opened only to name files relative to it: searching it is
// all it needs, not reading it.
#if defined(O_PATH)
constexpr int kDirectoryOnly = O_PATH | O_DIRECTORY | O_CLOEXEC;
#elif defined(O_SEARCH)
constexpr int kDirectoryOnly = O_SEARCH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kDirectoryOnly = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// The hop limit of the host's own name lookup.
constexpr int kLinkHopsMax = 40;

// An entry planted by someone else: in a sticky directory that others may
// write, one that is neither the process's user's nor the directory's
// owner's. The host follows no such link, and creates no file over such a
// file or FIFO, lest a run write where another user can read or change it.
bool IsPlanted(int directory, const struct stat& entry) {
  struct stat dir;
  if (Host().fstat(directory, &dir) != 0) return true;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return shared && entry.st_uid != ::geteuid() && entry.st_uid != dir.st_uid;
}

bool LookupFailed(FileStatus& status, int error) {
  status = FileStatus{error == ENOENT ? kPathNotFound : DosCodeFor(error), error};
  return false;
}

// Where the link `name` of `directory` points; an empty link leads nowhere.
bool ReadLink(int directory, const std::string& name, std::string& link, FileStatus& status) {
  char target[PATH_MAX];
  const ssize_t length = Host().readlinkat(directory, name.c_str(), target, sizeof target);
  if (length < 0) return LookupFailed(status, errno);
  if (static_cast<std::size_t>(length) >= sizeof target) return LookupFailed(status, ENAMETOOLONG);
  if (length == 0) return LookupFailed(status, ENOENT);
  link.assign(target, static_cast<std::size_t>(length));
  return true;
}

// Opens the directory `path`, relative to `base` (AT_FDCWD or an open
// directory), one name at a time, so that each link on the way is followed
// as the host follows it, a planted one refused; `hops` counts the links.
bool OpenDirectoryPath(int base, std::string_view path, HostFile& directory, FileStatus& status,
                       int& hops) {
  const bool absolute = path.starts_with('/');
  const int start =
      Host().openat(absolute ? AT_FDCWD : base, absolute ? "/" : ".", kDirectoryOnly, 0);
  if (start < 0) return LookupFailed(status, errno);
  HostFile current(start);
  for (std::size_t at = 0; at < path.size();) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    const std::string name(path.substr(at, end - at));
    at = end + 1;
    if (name.empty() || name == ".") continue;
    struct stat info {};
    if (name != ".." &&
        Host().fstatat(current.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      return LookupFailed(status, errno);
    }
    if (name != ".." && S_ISLNK(info.st_mode)) {
      if (IsPlanted(current.Descriptor(), info)) return LookupFailed(status, EACCES);
      if (++hops > kLinkHopsMax) return LookupFailed(status, ELOOP);
      std::string link;
      HostFile next;
      if (!ReadLink(current.Descriptor(), name, link, status) ||
          !OpenDirectoryPath(current.Descriptor(), link, next, status, hops)) {
        return false;
      }
      current = std::move(next);
      continue;
    }
    // Not followed should it have become a link meanwhile.
    const int fd =
        Host().openat(current.Descriptor(), name.c_str(), kDirectoryOnly | O_NOFOLLOW, 0);
    if (fd < 0) return LookupFailed(status, errno);
    current = HostFile(fd);
  }
  directory = std::move(current);
  return true;
}

// Splits `path` into its directory, opened relative to `base`, and its last
// name.
bool OpenDirectoryOf(int base, const std::string& path, OutputTarget& target, FileStatus& status,
                     int& hops) {
  const std::size_t slash = path.find_last_of('/');
  target.name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string_view directory =
      slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash + 1);
  return OpenDirectoryPath(base, directory, target.directory, status, hops);
}

int Failed(FileStatus* status, int code, int hostError) {
  if (status != nullptr) *status = FileStatus{code, hostError};
  return code;
}

}  // namespace

int ForEachDirectoryEntry(const std::string& path,
                          const std::function<void(std::string_view)>& visit) {
  const int fd = Host().openat(AT_FDCWD, path.empty() ? "." : path.c_str(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  DIR* stream = Host().fdopendir(fd);
  if (stream == nullptr) {
    const int error = errno;
    (void)Host().close(fd);
    return error;
  }
  int error = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = Host().readdir(stream);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") visit(name);
  }
  (void)Host().closedir(stream);
  return error;
}

int DosCodeFor(int error) {
  switch (error) {
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    default: return kAccessDenied;
  }
}

std::string FileStatus::Reason() const {
  if (hostError != 0) return std::strerror(hostError);
  switch (code) {
    case kNoError: return "no error";
    case kAccessDenied: return "it is one of the run's other files";
    case kTooManyOpenFiles: return "too many outputs are being written at once";
    default: return "DOS error " + std::to_string(code);
  }
}

bool FindOutputTarget(const std::string& path, OutputTarget& target, FileStatus& status) {
  // A name that names nothing is a path not found, as the host's open
  // finds it, not a directory.
  if (path.empty()) return LookupFailed(status, ENOENT);
  std::string next = path;
  HostFile base;  // the directory a relative link is read against
  int hops = 0;
  for (;;) {
    const int from = base.IsOpen() ? base.Descriptor() : AT_FDCWD;
    if (!OpenDirectoryOf(from, next, target, status, hops)) return false;
    if (target.name.empty()) {
      status = FileStatus{kAccessDenied, EISDIR};
      return false;
    }
    const int dir = target.directory.Descriptor();
    if (Host().fstatat(dir, target.name.c_str(), &target.info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) {
        status = FileStatus::Of(errno);
        return false;
      }
      target.exists = false;
      return true;
    }
    if (!S_ISLNK(target.info.st_mode)) {
      const bool planted = (S_ISREG(target.info.st_mode) || S_ISFIFO(target.info.st_mode)) &&
                           IsPlanted(dir, target.info);
      if (planted) {
        status = FileStatus{kAccessDenied, EACCES};
        return false;
      }
      target.exists = true;
      return true;
    }
    if (IsPlanted(dir, target.info)) {
      status = FileStatus{kAccessDenied, EACCES};
      return false;
    }
    if (++hops > kLinkHopsMax) {
      status = FileStatus{kPathNotFound, ELOOP};
      return false;
    }
    if (!ReadLink(dir, target.name, next, status)) return false;
    base = std::move(target.directory);
  }
}

int ResolveHostPath(std::string_view dosName, std::string& path) {
  std::string resolved;
  std::size_t start = 0;
  while (start <= dosName.size()) {
    std::size_t end = dosName.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = dosName.size();
    const std::string component(dosName.substr(start, end - start));
    if (component.empty() || component == "." || component == ".." ||
        Exists(resolved + component)) {
      resolved += component;
    } else {
      std::string match;
      if (const int code = MatchEntry(resolved, component, match); code != kNoError) return code;
      resolved += match;
    }
    if (end == dosName.size()) break;
    resolved += '/';
    start = end + 1;
  }
  path = std::move(resolved);
  return kNoError;
}

bool IsOneOf(int fd, KeptApart names) {
  struct stat file;
  // A device or FIFO holds nothing an output could overwrite: /dev/null
  // may take both the messages and the source.
  if (Host().fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return false;
  return names.Any([&file](std::string_view name) {
    if (name.empty()) return false;
    // The name as the host reads it (dlgshow's inputs) and as the DOS
    // programs read it: an output is refused when it is either.
    std::string path(name);
    struct stat other;
    if (Host().fstatat(AT_FDCWD, path.c_str(), &other, 0) == 0 && SameFile(file, other)) {
      return true;
    }
    return ResolveHostPath(name, path) == kNoError &&
           Host().fstatat(AT_FDCWD, path.c_str(), &other, 0) == 0 && SameFile(file, other);
  });
}

HostFile& HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) Host().close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

HostFile::~HostFile() {
  if (fd_ >= 0) Host().close(fd_);
}

namespace {

// Waits until `fd` is ready for `events`; false when even that fails.
bool AwaitReady(int fd, short events) {
  pollfd ready = {fd, events, 0};
  return ::poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

}  // namespace

long long HostFile::ReadBlock(void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = Host().read(fd_, bytes + done, size - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && AwaitReady(fd_, POLLIN)) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long long>(done);
}

std::size_t WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = Host().write(fd, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (AwaitReady(fd, POLLOUT)) continue;
      break;
    }
    if (put < 0) break;
    if (put == 0) {
      // Nothing stored and no reason given: the disk is full.
      errno = ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(put);
  }
  return done;
}

bool HostFile::Rewind() { return Host().lseek(fd_, 0, SEEK_SET) == 0; }

bool HostFile::Close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  // The descriptor is gone even when the close is interrupted.
  return Host().close(fd) == 0 || errno == EINTR;
}

int OpenExisting(std::string_view dosName, HostFile& file, FileStatus* status) {
  std::string path;
  if (const int code = ResolveHostPath(dosName, path); code != kNoError) {
    return Failed(status, code, 0);
  }
  const int fd = Host().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) {
      const std::string parent = ParentOf(path);
      return Failed(status, (parent.empty() || IsDirectory(parent)) ? kFileNotFound : kPathNotFound,
                    error);
    }
    return Failed(status, DosCodeFor(error), error);
  }
  HostFile opened(fd);
  struct stat info;
  if (Host().fstat(fd, &info) != 0) return Failed(status, DosCodeFor(errno), errno);
  if (S_ISDIR(info.st_mode)) return Failed(status, kAccessDenied, EISDIR);
  file = std::move(opened);
  return Failed(status, kNoError, 0);
}

int CreateNew(std::string_view dosName, HostFile& file, KeptApart keepApart) {
  std::string path;
  if (const int code = ResolveHostPath(dosName, path); code != kNoError) return code;
  OutputTarget target;
  FileStatus found;
  if (!FindOutputTarget(path, target, found)) return found.code;
  const int dir = target.directory.Descriptor();
  // Not emptied on opening: the file may yet turn out to be one kept apart.
  const int fd = Host().openat(dir, target.name.c_str(),
                               O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666);
  if (fd < 0) return DosCodeFor(errno);
  HostFile opened(fd);
  if (IsOneOf(fd, keepApart)) {
    if (!target.exists) (void)Host().unlinkat(dir, target.name.c_str(), 0);
    return kAccessDenied;
  }
  struct stat info;
  if (Host().fstat(fd, &info) != 0) return DosCodeFor(errno);
  if (S_ISREG(info.st_mode) && Host().ftruncate(fd, 0) != 0) return DosCodeFor(errno);
  file = std::move(opened);
  return kNoError;
}

}  // namespace dlg
