// The host file layer: DOS names in, POSIX files out.
//
// Names keep their DOS form everywhere in the programs and their messages.
// Only when a name is handed to the host is "\" turned into "/" and each
// component looked up as DOS would, without regard to letter case.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dlg {

// Error codes of a failed open or create, in DOS numbering.
inline constexpr int kNoError = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;

// The host path for a DOS name: each "\" becomes "/", and each component
// that does not exist as written is replaced by the single directory entry
// that matches it ignoring the case of ASCII letters, if there is one.
// Returns kNoError, or the code of a directory that could not be read
// through (a scan that fails part way could miss a second match).
int ResolveHostPath(std::string_view dosName, std::string& path);

// Calls `visit` with the name of each entry of the host directory `path`
// ("" for the current one), "." and ".." left out. Returns 0, or the errno
// of the open or of a read that failed part way.
int ForEachDirectoryEntry(const std::string& path,
                          const std::function<void(std::string_view)>& visit);

// The files a run reads or writes besides the one being created, by their
// names as typed; empty names stand for none. No output may be one of them,
// whether the name is read as the host reads it or by the DOS rules. A few
// names given in braces, or a run's whole list; it only lives as long as
// the call it is handed to.
class KeptApart {
 public:
  KeptApart() = default;
  KeptApart(std::initializer_list<std::string_view> names) : few_(names) {}
  KeptApart(const std::vector<std::string>& names) : many_(&names) {}  // NOLINT: implicit

  template <typename Visit>
  bool Any(const Visit& visit) const {
    for (const std::string_view name : few_) {
      if (visit(name)) return true;
    }
    if (many_ != nullptr) {
      for (const std::string& name : *many_) {
        if (visit(std::string_view(name))) return true;
      }
    }
    return false;
  }

 private:
  std::initializer_list<std::string_view> few_;
  const std::vector<std::string>* many_ = nullptr;
};

// True when the open file `fd` is a regular file and one of the existing
// files `names` name: the same device and inode, through hard and symbolic
// links and case-only matches alike.
bool IsOneOf(int fd, KeptApart names);

// The DOS code for the errno of a failed open or create: kPathNotFound
// also for a name too long or a loop of links.
int DosCodeFor(int error);

// What became of a file operation: the DOS code the programs show, and
// the host's own error behind it, so a message can name the real reason.
struct FileStatus {
  int code = kNoError;
  int hostError = 0;  // errno; 0 where the refusal is the program's own

  // The host's words for the error, or the program's own reason.
  std::string Reason() const;

  // The status of a host call that failed with `error`.
  static FileStatus Of(int error) { return FileStatus{DosCodeFor(error), error}; }
};

// Writes all `size` bytes to a descriptor and returns how many were stored;
// fewer than asked means the write failed (a full disk, a broken pipe, ...).
// A descriptor that is not ready (non-blocking, EAGAIN) is waited for.
std::size_t WriteAll(int fd, const void* data, std::size_t size);

// An open host file; closes itself (unchecked) when dropped.
class HostFile {
 public:
  HostFile() = default;
  explicit HostFile(int fd) : fd_(fd) {}
  HostFile(HostFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  HostFile& operator=(HostFile&& other) noexcept;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;
  ~HostFile();

  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

  // Reads up to `size` bytes, fewer only at the end of the file.
  // Returns the count read, or -1 when the system reports a failure.
  long long ReadBlock(void* data, std::size_t size);

  // Writes `size` bytes and returns how many the system stored (WriteAll).
  std::size_t WriteBlock(const void* data, std::size_t size) { return WriteAll(fd_, data, size); }

  // Positions the file at its first byte again; false on failure.
  bool Rewind();

  // Closes the file; false when the system reports a failure.
  bool Close();

 private:
  int fd_ = -1;
};

// Opens an existing file for reading only. Returns kNoError or a DOS code;
// a directory where a file was named is refused with kAccessDenied. With
// `status`, the host's reason is kept there too.
int OpenExisting(std::string_view dosName, HostFile& file, FileStatus* status = nullptr);

// Where an output goes: its directory, opened, and its name there.
struct OutputTarget;

// Follows the symbolic links of the host path `path` as an open would, to
// the directory and name of the file they end at, which need not exist yet.
// In a sticky directory that others may write, a link, file or FIFO that is
// neither the process's user's nor the directory owner's was planted by
// someone else and is refused (kAccessDenied); a loop or a chain that is
// too long is kPathNotFound. False on failure, with `status` saying why.
bool FindOutputTarget(const std::string& path, OutputTarget& target, FileStatus& status);

// Creates a file for writing in place, emptying one that exists: a log,
// written line by line. Its links are followed as FindOutputTarget follows
// them. A file that is one of `keepApart` is
// refused with kAccessDenied and left as it was. Returns kNoError or a DOS
// error code.
// Outputs that must be replaced only when complete use CreateOutput.
int CreateNew(std::string_view dosName, HostFile& file, KeptApart keepApart = {});

struct OutputTarget {
  HostFile directory;
  std::string name;
  bool exists = false;
  struct stat info {};  // of the file, when it exists
};

}  // namespace dlg
