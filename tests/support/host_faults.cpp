/*
 * Puts a layer of functions between the file layer and the host that can make a chosen call fail.
 * Constructing an InjectedHostFaults fills the shared `active` record and then installs the
 * kFaulty table; destroying it restores the real table before the record goes. A function that can
 * fail asks Hit first and reaches the host through Real() when Hit returns false. OpenAt and
 * MemoryFile note the descriptors they hand out, which is how Read and Write tell the run's own
 * files from the console.
 */
#include "tests/support/host_faults.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

#include "common/host_calls.h"

namespace dlgtest {
namespace {

// The faults in force: the table of host calls holds plain functions, so
// what they consult is kept here, for the one InjectedHostFaults alive.
struct Injection {
  std::vector<HostFault> faults;
  std::vector<int> seen;  // per fault, the calls it could have hit
  std::map<HostCall, int> calls;
  std::set<int> ownFiles;
  std::optional<uid_t> linkOwner;
  std::optional<uid_t> fileOwner;
};
// The table's functions read this without a null check, so it must be set for as long as kFaulty
// is installed.
Injection* active = nullptr;

const dlg::HostCalls& Real() { return dlg::RealHostCalls(); }

// Counts the call and tells whether it fails, with errno set for a failure;
// `shortened` is set instead for a fault that shortens a transfer.
bool Hit(HostCall call, const char* name, bool* shortened = nullptr) {
  // Counted before the faults are looked at, so failed calls show in Calls() too.
  ++active->calls[call];
  for (std::size_t i = 0; i < active->faults.size(); ++i) {
    const HostFault& fault = active->faults[i];
    if (fault.call != call) continue;
    // Compares the start of the name as the caller passed it, so a path with a directory in front
    // does not match a bare file prefix. A fault with a name skips calls that have none, such as
    // reads and writes.
    if (fault.name != nullptr &&
        (name == nullptr || std::strncmp(name, fault.name, std::strlen(fault.name)) != 0)) {
      continue;
    }
    const int count = ++active->seen[i];
    // With nth 2 and times 1, count 1 is below nth, count 2 hits, and count 3 reaches 2 + 1 and
    // passes. The first fault that hits ends the loop, so later faults do not count that call: of
    // two write faults with nth 1 and times 1, the first hits call one and the second call two.
    if (count < fault.nth || (fault.times >= 0 && count >= fault.nth + fault.times)) continue;
    if (fault.signal != 0) {
      ::kill(::getpid(), fault.signal);
      // Here the process survived the signal, so the call goes on to the host at full length.
      if (fault.error == 0) return false;
    }
    if (fault.error == 0) {
      if (shortened != nullptr) *shortened = true;
      return false;
    }
    errno = fault.error;
    return true;
  }
  return false;
}

int OpenAt(int dir, const char* path, int flags, mode_t mode) {
  if (Hit(HostCall::kOpen, path)) return -1;
  const int fd = Real().openat(dir, path, flags, mode);
  // The host reuses descriptor numbers, so the set holds just those open now: Close and OpenStream
  // take them out again.
  if (fd >= 0) active->ownFiles.insert(fd);
  return fd;
}
ssize_t Read(int fd, void* data, std::size_t size) {
  if (active->ownFiles.count(fd) == 0) return Real().read(fd, data, size);
  bool shortened = false;
  if (Hit(HostCall::kRead, nullptr, &shortened)) return -1;
  // One byte is still progress, whereas 0 would look like the end of the file. A request for 0 or
  // 1 bytes is left as it is.
  return Real().read(fd, data, shortened && size > 1 ? 1 : size);
}
ssize_t Write(int fd, const void* data, std::size_t size) {
  if (active->ownFiles.count(fd) == 0) return Real().write(fd, data, size);
  bool shortened = false;
  if (Hit(HostCall::kWrite, nullptr, &shortened)) return -1;
  return Real().write(fd, data, shortened && size > 1 ? 1 : size);
}
int Sync(int fd) {
  if (Hit(HostCall::kSync, nullptr)) return -1;
  return Real().fsync(fd);
}
int Close(int fd) {
  // Forgotten before the close, whether or not it is made to fail, since the number may soon
  // belong to another file.
  active->ownFiles.erase(fd);
  if (Hit(HostCall::kClose, nullptr)) {
    Real().close(fd);  // as the host does: the descriptor is gone all the same
    return -1;
  }
  return Real().close(fd);
}
int RenameAt(int fromDir, const char* from, int toDir, const char* to) {
  // Matched by the new name: a fault named with kTemporaryPrefix does not hit the renaming of a
  // temporary to its final name.
  if (Hit(HostCall::kRename, to)) return -1;
  return Real().renameat(fromDir, from, toDir, to);
}
int UnlinkAt(int dir, const char* path, int flags) {
  if (Hit(HostCall::kRemove, path)) return -1;
  return Real().unlinkat(dir, path, flags);
}
// Changes the owner in the answer alone, nothing on disk. FstatAt is its one caller, so Fstat
// reports the owner the host gives.
void ShowOwner(struct stat* info) {
  if (active->linkOwner && S_ISLNK(info->st_mode)) info->st_uid = *active->linkOwner;
  const bool file = S_ISREG(info->st_mode) || S_ISFIFO(info->st_mode);
  if (active->fileOwner && file) info->st_uid = *active->fileOwner;
}
int Fstat(int fd, struct stat* info) {
  if (Hit(HostCall::kStat, nullptr)) return -1;
  return Real().fstat(fd, info);
}
int FstatAt(int dir, const char* path, struct stat* info, int flags) {
  if (Hit(HostCall::kStat, path)) return -1;
  const int result = Real().fstatat(dir, path, info, flags);
  if (result == 0) ShowOwner(info);
  return result;
}
ssize_t ReadLinkAt(int dir, const char* path, char* target, std::size_t size) {
  if (Hit(HostCall::kReadLink, path)) return -1;
  return Real().readlinkat(dir, path, target, size);
}
int Ftruncate(int fd, off_t length) {
  if (Hit(HostCall::kTruncate, nullptr)) return -1;
  return Real().ftruncate(fd, length);
}
off_t Lseek(int fd, off_t offset, int whence) { return Real().lseek(fd, offset, whence); }
int Fchown(int fd, uid_t owner, gid_t group) {
  if (Hit(HostCall::kOwner, nullptr)) return -1;
  return Real().fchown(fd, owner, group);
}
int Fchmod(int fd, mode_t mode) {
  if (Hit(HostCall::kMode, nullptr)) return -1;
  return Real().fchmod(fd, mode);
}
ssize_t ListAttributes(int fd, char* names, std::size_t size) {
  if (Hit(HostCall::kListAttributes, nullptr)) return -1;
  return Real().flistxattr(fd, names, size);
}
ssize_t GetAttribute(int fd, const char* name, void* value, std::size_t size) {
  if (Hit(HostCall::kGetAttribute, name)) return -1;
  return Real().fgetxattr(fd, name, value, size);
}
int SetAttribute(int fd, const char* name, const void* value, std::size_t size, int flags) {
  if (Hit(HostCall::kSetAttribute, name)) return -1;
  return Real().fsetxattr(fd, name, value, size, flags);
}
int RemoveAttribute(int fd, const char* name) {
  if (Hit(HostCall::kRemoveAttribute, name)) return -1;
  return Real().fremovexattr(fd, name);
}

int MkdirAt(int dir, const char* path, mode_t mode) {
  if (Hit(HostCall::kMakeDirectory, path)) return -1;
  return Real().mkdirat(dir, path, mode);
}
DIR* OpenStream(int fd) {
  // closedir will free this descriptor without passing through Close, so the number has to leave
  // the set here.
  active->ownFiles.erase(fd);  // the stream's now
  return Real().fdopendir(fd);
}
dirent* ReadEntry(DIR* stream) {
  // readdir also returns null at the end of a directory; the errno set by Hit is what tells the
  // two apart.
  if (Hit(HostCall::kReadDirectory, nullptr)) return nullptr;
  return Real().readdir(stream);
}
int CloseStream(DIR* stream) { return Real().closedir(stream); }

// Writeback is a hint that cannot fail a run: it is passed through.
int StartWriteback(int fd, off_t offset, off_t count) {
  return Real().sync_file_range(fd, offset, count);
}

int MemoryFile(const char* name, unsigned flags) {
  if (Hit(HostCall::kMemoryFile, name)) return -1;
  const int fd = Real().memfd_create(name, flags);
  if (fd >= 0) active->ownFiles.insert(fd);
  return fd;
}

// Filled by position, so the order must be that of the members of dlg::HostCalls. Sync and Close
// have the same signature, and swapping them would still compile.
constexpr dlg::HostCalls kFaulty = {
    OpenAt,   Read,       Write,          Sync,         Close,          RenameAt,
    UnlinkAt, Fstat,      FstatAt,        ReadLinkAt,   Ftruncate,      Lseek,
    Fchown,   Fchmod,     ListAttributes, GetAttribute, SetAttribute,   RemoveAttribute,
    MkdirAt,  OpenStream, ReadEntry,      CloseStream,  StartWriteback, MemoryFile};

}  // namespace

InjectedHostFaults::InjectedHostFaults(std::vector<HostFault> faults) {
  if (active != nullptr) throw std::logic_error("host faults injected twice");
  active = new Injection{};
  // Sized before the move below, which may leave `faults` empty; Hit indexes `seen` by the fault's
  // position.
  active->seen.assign(faults.size(), 0);
  active->faults = std::move(faults);
  // Installed last, once the record that the functions read is complete.
  dlg::UseHostCalls(kFaulty);
}

InjectedHostFaults::~InjectedHostFaults() {
  dlg::UseHostCalls(dlg::RealHostCalls());
  delete active;
  active = nullptr;
}

void InjectedHostFaults::ShowLinksOwnedBy(uid_t owner) { active->linkOwner = owner; }

void InjectedHostFaults::ShowFilesOwnedBy(uid_t owner) { active->fileOwner = owner; }

int InjectedHostFaults::Calls(HostCall call) const {
  const auto found = active->calls.find(call);
  return found == active->calls.end() ? 0 : found->second;
}

}  // namespace dlgtest
