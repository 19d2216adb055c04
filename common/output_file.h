// Outputs that are replaced only when complete.
//
// An output is written to a new temporary file in its target's directory
// (the one its symbolic links lead to, so a link keeps pointing where it
// did), synced to the disk, and renamed over the target only once the last
// write, the sync and the close have succeeded. Until then the target stays
// as it was: a failed write, a run that ends early, or a terminating signal (SIGINT,
// SIGTERM, ...) remove the temporary; after a crash of the machine the target is
// the old file or the whole new one.
// Two runs writing the same name thus leave one complete result.
//
// The directory is opened once and the temporary, a short name of fixed
// length, is made and renamed relative to it, so every target name the
// host accepts can be written. A replaced file keeps its owner and group
// where the host allows it, its mode, and every extended attribute the
// process may copy, its ACL among them. What it cannot keep is told
// (NotKept); a group not kept takes the group's permissions with it.
//
// Written in place, and only then: a target that is no regular file (a
// device, a FIFO), and an existing file that may be written in a directory
// that refuses new files (making the temporary fails with EACCES or EPERM).
// Every other failure to make the temporary fails the create.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/host_file.h"
#include "common/signal_handlers.h"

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

  // Whether the output is a terminal (a device written in place).
  bool IsTerminal() const;

  // Writes `size` bytes and returns how many the system stored (WriteAll).
  std::size_t Write(const void* data, std::size_t size);

  // Syncs and closes the file and puts it in place of the target. False
  // when the sync, the close or the rename failed; the target is then as it
  // was before. From just before the rename to the end of the process the
  // terminating signals wait, so a run whose output is in place ends as it
  // records: for a program that ends once its output is written.
  bool Commit();

  // The same for a program that goes on after saving: the signals wait
  // from just before the rename only as long as `hold`, which the caller
  // ends (or drops) once it has recorded the outcome.
  bool Commit(TerminationHold& hold);

  // Closes the file unchecked and removes the temporary; the target stays
  // as it was. A file written in place keeps what was written.
  void Abandon();

  // Why the last create, write or commit failed, as the host gave it.
  const FileStatus& Failure() const { return failure_; }

  // True when the failed create could not make the temporary.
  bool TemporaryRefused() const { return temporaryRefused_; }

  // What a replaced file carried that its replacement lacks: one line per
  // attribute, "NAME: reason". Empty when everything was kept.
  const std::vector<std::string>& NotKept() const { return notKept_; }

 private:
  // Commit's work; the signals wait from the rename on through `hold`, or
  // to the end of the process without one.
  bool PutInPlace(TerminationHold* hold);

  friend int CreateOutput(std::string_view dosName, OutputFile& output, KeptApart keepApart);
  friend int CreateHostOutput(const std::string& path, OutputFile& output, KeptApart keepApart);

  HostFile file_;
  HostFile directory_;       // the target's directory; not open when written in place
  std::string name_;         // the target's name within it
  std::string temporary_;    // the temporary's name within it; empty when written in place
  int removalSlot_ = -1;     // the temporary's registration with the signal handlers
  std::size_t written_ = 0;  // bytes written so far
  FileStatus failure_;
  bool temporaryRefused_ = false;
  std::vector<std::string> notKept_;
};

// Starts the output `dosName`: a target that exists and may not be written,
// a directory, or a file that is one of `keepApart` (the run's inputs and
// other outputs) is refused with kAccessDenied and left as it was. So is a
// symbolic link, file or FIFO in a sticky directory that others may write,
// unless it is the process's user's or the directory owner's. Returns kNoError
// or a DOS code, as a create would; output.Failure() says why. A new
// target gets the mode a plain create gives (0666 under the umask and the
// directory's default ACL), a replaced one keeps its own.
int CreateOutput(std::string_view dosName, OutputFile& output, KeptApart keepApart = {});

// The same for a host path, used as it stands.
int CreateHostOutput(const std::string& path, OutputFile& output, KeptApart keepApart = {});

// One line on standard error for each thing the committed `output`, shown
// as `name` after `program` (such as "dlgshow: "), did not keep of the file
// it replaced; `lineEnd` ends each. Makes no memory request, so it may
// follow the commit.
void ReportNotKept(const OutputFile& output, std::string_view name, std::string_view lineEnd,
                   std::string_view program = {});

// One line on standard error naming the host's reason the failed create of
// `name` could not make its temporary; nothing for other failures.
void ReportTemporaryRefused(const OutputFile& output, std::string_view name,
                            std::string_view lineEnd);

}  // namespace dlg
