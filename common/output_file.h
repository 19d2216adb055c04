// Outputs that are replaced only when complete.
//
// An output is written to a new temporary file beside its target (after
// symbolic links are followed, so a link keeps pointing where it did) and
// renamed over the target only once the last write and the close have
// succeeded. Until then the target stays as it was: a failed write, a run
// that ends early, or SIGINT, SIGTERM or SIGHUP remove the temporary.
// Two runs writing the same name thus leave one complete result.
//
// A target that exists and is no regular file (a device, a FIFO) is written
// in place, and so is an existing one whose directory refuses the
// temporary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/host_file.h"

namespace dlg {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { Abandon(); }

  bool IsOpen() const { return file_.IsOpen(); }

  // Writes `size` bytes and returns how many the system stored (WriteAll).
  std::size_t Write(const void* data, std::size_t size);

  // Closes the file and puts it in place of the target. False when the
  // close or the rename failed; the target is then as it was before.
  bool Commit();

  // Closes the file unchecked and removes the temporary; the target stays
  // as it was. A file written in place keeps what was written.
  void Abandon();

 private:
  friend int CreateOutput(std::string_view dosName, OutputFile& output, KeptApart keepApart);

  // Space for a large temporary is reserved ahead of its writes: see Reserve.
  enum class Reserving { kNotYet, kOn, kOff };
  void Reserve(std::size_t size);

  HostFile file_;
  std::string target_;     // the host path renamed over
  std::string temporary_;  // empty when written in place
  int removalSlot_ = -1;   // the temporary's registration with the signal handlers
  std::uint64_t written_ = 0;
  std::uint64_t reserved_ = 0;
  Reserving reserving_ = Reserving::kNotYet;
};

// Starts the output `dosName`: a target that exists and may not be written,
// a directory, or a file that is one of `keepApart` (the run's inputs and
// other outputs) is refused with kAccessDenied and left as it was. Returns
// kNoError or a DOS code, as a create would. A new target gets the usual
// permission bits (0666 less the umask), a replaced one keeps its own.
int CreateOutput(std::string_view dosName, OutputFile& output, KeptApart keepApart = {});

}  // namespace dlg
