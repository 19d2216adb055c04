#include "dlgedit/private_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "common/host_calls.h"
#include "common/host_file.h"
#include "common/signal_handlers.h"
#include "dlgedit/script_opening.h"

namespace dlg {
namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";

// True when `name` in `directory` is free, or the user's own regular file.
bool MayReplace(int directory, const std::string& name) {
  struct stat info {};
  if (Host().fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT;
  }
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Gives the new file `fd` the model's mode, ACL and owner where the host
// lets them be copied; where any cannot be, the file stays 0600.
void CopyPrivacy(int fd, const std::string& modelName) {
  OpenedFile script = OpenRegularFile(modelName);
  if (script.outcome != OpenedFile::Outcome::kOpened) return;  // no model on disk: 0600
  const struct stat& info = script.info;
  mode_t mode = info.st_mode & 0777;
  if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
    if (Host().fchown(fd, info.st_uid, info.st_gid) != 0 &&
        Host().fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
      mode &= ~static_cast<mode_t>(070);  // the group is not the model's: it gets nothing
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

FilePlace PlaceOfFile(const std::string& dosName) {
  FilePlace place;
  std::string path;
  if (ResolveHostPath(dosName, path) != kNoError) {
    place.error = "its folder cannot be read";
    return place;
  }
  // The directory as the path names it; a last component that is a link
  // is never followed, as the file itself is replaced, not what it names.
  const std::size_t slash = path.find_last_of('/');
  const std::string directory =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  place.name = slash == std::string::npos ? path : path.substr(slash + 1);
  const int fd = Host().openat(AT_FDCWD, directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) place.error = FileStatus::Of(errno).Reason();
  place.directory = HostFile(fd);
  return place;
}

std::string WritePrivateFile(const std::string& name, std::string_view bytes,
                             const std::string& model) {
  FilePlace place = PlaceOfFile(name);
  if (!place.directory.IsOpen()) return "cannot write " + name + " (" + place.error + ")";
  const int directory = place.directory.Descriptor();
  if (!MayReplace(directory, place.name)) {
    return name + " is not yours, and is left alone";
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
  if (fd < 0) return "cannot write " + name + " (" + FileStatus::Of(errno).Reason() + ")";
  HostFile file(fd);
  auto fail = [&](const std::string& why) {
    file.Close();
    TerminationSignalsHeld held;
    Host().unlinkat(directory, temporary.c_str(), 0);
    KeepOnTermination(slot);
    return why;
  };
  if (!model.empty()) CopyPrivacy(fd, model);
  if (file.WriteBlock(bytes.data(), bytes.size()) != bytes.size() || Host().fsync(fd) != 0) {
    return fail("a write of " + name + " failed");
  }
  if (!file.Close()) return fail("a write of " + name + " failed");
  TerminationSignalsHeld held;
  // Checked again just before: a file planted meanwhile is not replaced.
  if (!MayReplace(directory, place.name) ||
      Host().renameat(directory, temporary.c_str(), directory, place.name.c_str()) != 0) {
    Host().unlinkat(directory, temporary.c_str(), 0);
    KeepOnTermination(slot);
    return name + " could not be put in place";
  }
  KeepOnTermination(slot);
  return {};
}

bool RemoveOwnFile(const std::string& name) {
  FilePlace place = PlaceOfFile(name);
  if (!place.directory.IsOpen()) return false;
  struct stat info {};
  const int directory = place.directory.Descriptor();
  if (Host().fstatat(directory, place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT;
  }
  if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
  return Host().unlinkat(directory, place.name.c_str(), 0) == 0;
}

}  // namespace dlg
