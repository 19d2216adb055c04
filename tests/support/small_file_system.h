// A real full disk: a small tmpfs mounted for one test, in a mount
// namespace of the test process's own, so it vanishes with the process
// even when the test is cut short.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace dlgtest {

class SmallFileSystem {
 public:
  // Mounts `bytes` of tmpfs on the existing directory `dir`.
  SmallFileSystem(const std::filesystem::path& dir, std::size_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  // False where the machine does not allow the mount; Reason() says why.
  bool Mounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }

  // Writes `file` until no byte more fits.
  static void FillWith(const std::filesystem::path& file);

 private:
  std::filesystem::path dir_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace dlgtest
