// The host file layer: DOS names in, POSIX files out.
//
// Names keep their DOS form everywhere in the programs and their messages.
// Only when a name is handed to the host is "\" turned into "/" and each
// component looked up as DOS would, without regard to letter case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
std::string HostPath(std::string_view dosName);

// Writes all `size` bytes to a descriptor and returns how many were stored;
// fewer than asked means the write failed (a full disk, a broken pipe, ...).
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
// a directory where a file was named is refused with kAccessDenied.
int OpenExisting(std::string_view dosName, HostFile& file);

// Creates a file for writing, emptying one that exists. Returns kNoError or
// a DOS error code.
int CreateNew(std::string_view dosName, HostFile& file);

}  // namespace dlg
