#include "common/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "common/text_case.h"

namespace dlg {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The one entry of `dir` equal to `component` ignoring case, or the
// component itself when there is none or more than one.
std::string MatchEntry(const std::string& dir, const std::string& component) {
  DIR* stream = ::opendir(dir.empty() ? "." : dir.c_str());
  if (stream == nullptr) return component;
  std::string match;
  int matches = 0;
  while (const dirent* entry = ::readdir(stream)) {
    if (EqualIgnoringCase(entry->d_name, component)) {
      match = entry->d_name;
      ++matches;
    }
  }
  ::closedir(stream);
  return matches == 1 ? match : component;
}

// DOS code for an errno of a failed open or create.
int DosCodeFor(int error) {
  switch (error) {
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    default:
      return kAccessDenied;
  }
}

// The directory part of a host path, "" for the current directory.
std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string HostPath(std::string_view dosName) {
  std::string resolved;
  std::size_t start = 0;
  while (start <= dosName.size()) {
    std::size_t end = dosName.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = dosName.size();
    const std::string component(dosName.substr(start, end - start));
    if (component.empty() || component == "." || component == "..") {
      resolved += component;
    } else {
      const std::string candidate = resolved + component;
      resolved += Exists(candidate) ? component : MatchEntry(resolved, component);
    }
    if (end == dosName.size()) break;
    resolved += '/';
    start = end + 1;
  }
  return resolved;
}

HostFile& HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

HostFile::~HostFile() {
  if (fd_ >= 0) ::close(fd_);
}

long long HostFile::ReadBlock(void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd_, bytes + done, size - done);
    if (got < 0) {
      if (errno == EINTR) continue;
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
    const ssize_t put = ::write(fd, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  return done;
}

bool HostFile::Rewind() { return ::lseek(fd_, 0, SEEK_SET) == 0; }

bool HostFile::Close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

int OpenExisting(std::string_view dosName, HostFile& file) {
  const std::string path = HostPath(dosName);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) {
      const std::string parent = ParentOf(path);
      return (parent.empty() || IsDirectory(parent)) ? kFileNotFound : kPathNotFound;
    }
    return DosCodeFor(error);
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return kAccessDenied;
  }
  file = HostFile(fd);
  return kNoError;
}

int CreateNew(std::string_view dosName, HostFile& file) {
  const std::string path = HostPath(dosName);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    return error == ENOENT ? kPathNotFound : DosCodeFor(error);
  }
  file = HostFile(fd);
  return kNoError;
}

}  // namespace dlg
