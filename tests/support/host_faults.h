// Faults of the host's file calls, made to order: the calls of the file
// layer go through one table (common/host_calls.h), and while an
// InjectedHostFaults lives, chosen calls of it fail with a chosen errno or
// move fewer bytes, at the n-th call. No root, mounts or limits needed.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dlgtest {

enum class HostCall {
  kOpen,
  kRead,
  kWrite,
  kSync,
  kClose,
  kRename,
  kRemove,
  kStat,
  kReadLink,
  kTruncate,
  kOwner,
  kMode,
  kListAttributes,
  kGetAttribute,
  kSetAttribute,
  kRemoveAttribute,
  kMakeDirectory,
  kReadDirectory,  // each entry read from a directory stream
  kMemoryFile,     // a file made in memory only
};

// The temporaries an output is written to begin so.
inline constexpr const char* kTemporaryPrefix = ".dlgtmp-";

struct HostFault {
  HostCall call;
  int error = 0;  // the errno it fails with; 0 for a short transfer (read, write)
  int nth = 1;    // the first call it hits, counted among the calls it may hit
  int times = 1;  // how many such calls in a row it hits; -1: all from the nth on
  // When set, only calls whose name (a path, an attribute) begins so.
  const char* name = nullptr;
  // When not 0, the call sends this signal to the process first, and fails
  // only with an `error` of its own.
  int signal = 0;
};

// Reads and writes are hit only on files the run opened itself, never on
// the console; a short transfer moves one byte.
class InjectedHostFaults {
 public:
  explicit InjectedHostFaults(std::vector<HostFault> faults);
  ~InjectedHostFaults();
  InjectedHostFaults(const InjectedHostFaults&) = delete;
  InjectedHostFaults& operator=(const InjectedHostFaults&) = delete;

  // Symbolic links look owned by `owner`, as if another user had made them.
  void ShowLinksOwnedBy(uid_t owner);
  // So do regular files and FIFOs.
  void ShowFilesOwnedBy(uid_t owner);

  // How many calls of `call` were made while it lived.
  int Calls(HostCall call) const;
};

}  // namespace dlgtest
