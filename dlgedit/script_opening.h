// Opening a script for the editor: the translator's name rules and checks,
// so the designer never shows a script the translator would reject. Part of
// the editor core: the run, the tests and the picture tool open alike.
//
// A script is opened without waiting (a FIFO would hold the editor up), and
// anything but a regular file is refused: a device never ends. Only the
// header line is read before it is checked, so a file that is no script is
// never read whole.
#pragma once

#include <sys/stat.h>

#include <string>

#include "common/host_file.h"
#include "common/message_output.h"
#include "designer/editor.h"

namespace dlg {

// Exit codes besides 0: a script that cannot be opened (or, with --check,
// has problems), and a command line that cannot be used or a file that is
// missing or no script under --check.
inline constexpr int kEditFailed = 1;
inline constexpr int kEditUsageError = 2;

// A file opened for the editor to read, or why not.
struct OpenedFile {
  enum class Outcome { kOpened, kMissing, kRefused };
  Outcome outcome = Outcome::kMissing;
  HostFile file;
  struct stat info {};
  std::string why;  // kRefused: "it is a FIFO", "it is a symbolic link", ...
};

// Opens the file `dosName` for reading, without waiting on it: refused when
// it is no regular file, and with `followLinks` false also when its last
// component is a symbolic link.
OpenedFile OpenRegularFile(const std::string& dosName, bool followLinks = true);

// Reads the script from `file`, opened by OpenRegularFile, keeping the bytes
// behind its end; as LoadScript, a script the translator rejects is reported
// on `messages` and ends the run (RunExit).
void LoadOpenedScript(HostFile file, const std::string& name, MessageOutput& messages,
                      LoadedScript& script);

// The name `name` with its file's own name as it is found on disk (which
// the host may have matched ignoring case), so it is shown and written as
// it stands; `name` as it is when there is no such file.
std::string NameAsFound(const std::string& name);

// Messages no one reads: for a file opened on the editor's own account (a
// rescue, a revert), whose failure the editor words itself.
MessageOutput DiscardedMessages();

// Loads the script `name` into `editor`. Returns false, writing nothing,
// when no such file exists; a script the translator rejects, or a file that
// is no regular file, is reported on `messages` (as the translator reports
// it, the file named), and the run ends with `failCode`.
bool OpenScript(const std::string& name, MessageOutput& messages, Editor& editor, int failCode);

}  // namespace dlg
