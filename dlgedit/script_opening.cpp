#include "dlgedit/script_opening.h"

#include <errno.h>
#include <fcntl.h>

#include <cstring>

#include "common/host_calls.h"
#include "common/run_exit.h"
#include "scriptreader/script_loader.h"

namespace dlg {
namespace {

std::string KindOfFile(mode_t mode) {
  if (S_ISFIFO(mode)) return "it is a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISDIR(mode)) return "it is a directory";
  return "it is no regular file";
}

// True when the file's first line, as the text reader cuts it, is the
// script header: the header's bytes, then a CR, a Ctrl-Z or the end.
// Reads no more than the header and the byte behind it; the file is at its
// start again afterwards (false when it cannot be put there).
bool StartsWithHeader(HostFile& file) {
  char bytes[kScriptHeader.size() + 1] = {};
  const long long got = file.ReadBlock(bytes, sizeof bytes);
  if (!file.Rewind() || got < static_cast<long long>(kScriptHeader.size())) return false;
  if (std::memcmp(bytes, kScriptHeader.data(), kScriptHeader.size()) != 0) return false;
  const char behind = bytes[kScriptHeader.size()];
  return got == static_cast<long long>(kScriptHeader.size()) || behind == '\r' || behind == 26;
}

}  // namespace

OpenedFile OpenRegularFile(const std::string& dosName, bool followLinks) {
  OpenedFile opened;
  std::string path;
  if (ResolveHostPath(dosName, path) != kNoError) return opened;
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW);
  const int fd = Host().openat(AT_FDCWD, path.c_str(), flags, 0);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return opened;
    opened.outcome = OpenedFile::Outcome::kRefused;
    opened.why =
        error == ELOOP && !followLinks ? "it is a symbolic link" : FileStatus::Of(error).Reason();
    return opened;
  }
  opened.file = HostFile(fd);
  opened.outcome = OpenedFile::Outcome::kRefused;
  if (Host().fstat(fd, &opened.info) != 0) {
    opened.why = FileStatus::Of(errno).Reason();
  } else if (!S_ISREG(opened.info.st_mode)) {
    opened.why = KindOfFile(opened.info.st_mode);
  } else {
    opened.outcome = OpenedFile::Outcome::kOpened;
    return opened;
  }
  opened.file = HostFile();
  return opened;
}

void LoadOpenedScript(HostFile file, const std::string& name, MessageOutput& messages,
                      LoadedScript& script) {
  // A file that is no script is left to the loader on its first line alone,
  // which it rejects as the translator does.
  const bool header = StartsWithHeader(file);
  LoadScriptFrom(std::move(file), name, messages, script, {.keepTrailingBytes = header});
}

std::string NameAsFound(const std::string& name) {
  std::string path;
  if (ResolveHostPath(name, path) != kNoError) return name;
  struct stat info {};
  if (Host().fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return name;
  const std::size_t typedEnd = name.find_last_of("/\\");
  const std::size_t foundEnd = path.find_last_of('/');
  return name.substr(0, typedEnd == std::string::npos ? 0 : typedEnd + 1) +
         path.substr(foundEnd == std::string::npos ? 0 : foundEnd + 1);
}

MessageOutput DiscardedMessages() {
  MessageOutput messages;
  messages.RedirectTo(HostFile(Host().openat(AT_FDCWD, "/dev/null", O_WRONLY | O_CLOEXEC, 0)),
                      "/dev/null");
  return messages;
}

bool OpenScript(const std::string& name, MessageOutput& messages, Editor& editor, int failCode) {
  OpenedFile opened = OpenRegularFile(name);
  if (opened.outcome == OpenedFile::Outcome::kMissing) return false;
  if (opened.outcome == OpenedFile::Outcome::kRefused) {
    messages.WriteLine("dlgedit: " + name + " is not opened: " + opened.why +
                       "; the file is left as it is");
    EndRun(failCode);
  }
  LoadedScript script;
  try {
    LoadOpenedScript(std::move(opened.file), name, messages, script);
  } catch (const RunExit&) {
    messages.WriteLine("dlgedit: " + name +
                       " is not opened: the translator rejects it; the "
                       "file is left as it is");
    EndRun(failCode);
  }
  editor = Editor(script);
  return true;
}

}  // namespace dlg
