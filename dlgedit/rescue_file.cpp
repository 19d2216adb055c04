#include "dlgedit/rescue_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/message_output.h"
#include "common/run_exit.h"
#include "common/signal_handlers.h"
#include "dlgedit/script_opening.h"
#include "scriptwriter/script_writer.h"

namespace dlg {
namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";

// A host path split into its directory (opened) and its name there.
struct Place {
  HostFile directory;
  std::string name;
  std::string error;
};

Place PlaceOf(const std::string& dosName) {
  Place place;
  std::string path;
  if (ResolveHostPath(dosName, path) != kNoError) {
    place.error = "its folder cannot be read";
    return place;
  }
  const std::size_t slash = path.find_last_of('/');
  const std::string directory =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  place.name = slash == std::string::npos ? path : path.substr(slash + 1);
  const int fd =
      Host().openat(AT_FDCWD, directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) place.error = FileStatus::Of(errno).Reason();
  place.directory = HostFile(fd);
  return place;
}

// True when `name` in `directory` is free, or the user's own regular file.
bool MayReplace(int directory, const std::string& name) {
  struct stat info {};
  if (Host().fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT;
  }
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Gives the new rescue `fd` the script's mode, ACL and owner where the host
// lets them be copied; where any cannot be, the rescue stays 0600.
void CopyPrivacy(int fd, const std::string& scriptName) {
  OpenedFile script = OpenRegularFile(scriptName);
  if (script.outcome != OpenedFile::Outcome::kOpened) return;  // a new script: 0600
  const struct stat& info = script.info;
  mode_t mode = info.st_mode & 0777;
  if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
    if (Host().fchown(fd, info.st_uid, info.st_gid) != 0 &&
        Host().fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
      mode &= ~static_cast<mode_t>(070);  // the group is not the script's: it gets nothing
    }
  }
  if (Host().fchmod(fd, mode) != 0) return;
  char acl[4096];
  const ssize_t size = Host().fgetxattr(script.file.Descriptor(), kAccessAcl, acl, sizeof acl);
  if (size < 0 && (errno == ENODATA || errno == ENOTSUP)) return;  // the mode says it all
  if (size < 0 || Host().fsetxattr(fd, kAccessAcl, acl, static_cast<std::size_t>(size), 0) != 0) {
    Host().fchmod(fd, 0600);
  }
}

std::string TemporaryName(const std::string& name) {
  static unsigned counter = 0;
  return "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

std::string RescueName(const std::string& scriptName) { return scriptName + ".rescue"; }

FoundRescue FindRescue(const std::string& rescueName) {
  FoundRescue found;
  OpenedFile opened = OpenRegularFile(rescueName, false);
  if (opened.outcome == OpenedFile::Outcome::kMissing) return found;
  found.outcome = FoundRescue::Outcome::kRefused;
  if (opened.outcome == OpenedFile::Outcome::kRefused) {
    found.why = opened.why;
    return found;
  }
  if (opened.info.st_uid != ::geteuid()) {
    found.why = "it is not yours";
    return found;
  }
  found.madeAt = opened.info.st_mtim.tv_sec;
  LoadedScript script;
  MessageOutput quiet = DiscardedMessages();
  try {
    LoadOpenedScript(std::move(opened.file), rescueName, quiet, script);
  } catch (const RunExit&) {
    found.why = "it holds no script the translator takes";
    return found;
  }
  found.outcome = FoundRescue::Outcome::kOffered;
  found.editor = Editor(script);
  return found;
}

std::string WriteRescueFile(const LoadedScript& script, const std::string& scriptName,
                            const std::string& rescueName) {
  Place place = PlaceOf(rescueName);
  if (!place.directory.IsOpen()) return "cannot write " + rescueName + " (" + place.error + ")";
  const int directory = place.directory.Descriptor();
  if (!MayReplace(directory, place.name)) {
    return rescueName + " is not yours, and is left alone";
  }
  const std::string temporary = TemporaryName(place.name);
  int slot = -1;
  int fd = -1;
  {
    TerminationSignalsHeld held;
    fd = Host().openat(directory, temporary.c_str(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) slot = RemoveOnTermination(directory, temporary);
  }
  if (fd < 0) return "cannot write " + rescueName + " (" + FileStatus::Of(errno).Reason() + ")";
  HostFile file(fd);
  auto fail = [&](const std::string& why) {
    file.Close();
    TerminationSignalsHeld held;
    Host().unlinkat(directory, temporary.c_str(), 0);
    KeepOnTermination(slot);
    return why;
  };
  CopyPrivacy(fd, scriptName);
  const std::string bytes = FormatScript(script);
  if (file.WriteBlock(bytes.data(), bytes.size()) != bytes.size() || Host().fsync(fd) != 0) {
    return fail("a write of " + rescueName + " failed");
  }
  if (!file.Close()) return fail("a write of " + rescueName + " failed");
  TerminationSignalsHeld held;
  // Checked again just before: a file planted meanwhile is not replaced.
  if (!MayReplace(directory, place.name) ||
      Host().renameat(directory, temporary.c_str(), directory, place.name.c_str()) != 0) {
    Host().unlinkat(directory, temporary.c_str(), 0);
    KeepOnTermination(slot);
    return rescueName + " could not be put in place";
  }
  KeepOnTermination(slot);
  return {};
}

bool RemoveRescueFile(const std::string& rescueName) {
  Place place = PlaceOf(rescueName);
  if (!place.directory.IsOpen()) return false;
  struct stat info {};
  const int directory = place.directory.Descriptor();
  if (Host().fstatat(directory, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT;
  }
  if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
  return Host().unlinkat(directory, place.name.c_str(), 0) == 0;
}

std::string KeepRescueAside(const std::string& rescueName, std::time_t madeAt) {
  Place place = PlaceOf(rescueName);
  if (!place.directory.IsOpen()) return {};
  std::tm local {};
  ::localtime_r(&madeAt, &local);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  const int directory = place.directory.Descriptor();
  const std::string aside = place.name + stamp;
  struct stat info {};
  if (Host().fstatat(directory, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 ||
      errno != ENOENT) {
    return {};
  }
  if (Host().renameat(directory, place.name.c_str(), directory, aside.c_str()) != 0) return {};
  return rescueName + stamp;
}

}  // namespace dlg
