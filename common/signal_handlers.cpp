#include "common/signal_handlers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/run_exit.h"

namespace dlg {
namespace {

// The temporaries a signal must remove. A signal handler can reach nothing
// else, so this is the one table of the process kept outside any run; the
// signals are held while it changes, so the handler never sees half a path.
// Temporaries have short names within their target's directory.
constexpr int kSlots = 8;
constexpr std::size_t kNameMax = 64;
char removalNames[kSlots][kNameMax];
int removalDirectories[kSlots];
volatile sig_atomic_t removalInUse[kSlots];

// Every signal whose default ends the process and that may come from
// outside it (a user, a limit, a timer of a parent's): each is taken so the
// temporaries go. SIGXFSZ is not among them: it is ignored, so a write over
// the file size limit fails with EFBIG as any failed write does.
constexpr int kTerminationSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGUSR1,
                                       SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF};

sigset_t TerminationSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kTerminationSignals) sigaddset(&set, signal);
  return set;
}

extern "C" void OnTermination(int signal) {
  const int savedErrno = errno;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (removalInUse[slot]) ::unlinkat(removalDirectories[slot], removalNames[slot], 0);
  }
  if (signal == SIGINT) ::_exit(kBreakExitCode);
  // End by the signal itself, so the parent sees how the run ended.
  ::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  errno = savedErrno;
}

}  // namespace

void InstallSignalHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnTermination;
  action.sa_mask = TerminationSet();  // one clean-up at a time
  for (const int signal : kTerminationSignals) {
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    // Only a signal left at its default: one started ignored stays
    // ignored, and one already taken (a profiler's SIGPROF) stays its
    // taker's.
    const bool plain = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
    if (plain) ::sigaction(signal, &action, nullptr);
  }
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

std::span<const int> TerminationSignals() { return kTerminationSignals; }

void TerminationHold::Begin() {
  if (holding_) return;
  const sigset_t set = TerminationSet();
  ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
  holding_ = true;
}

void TerminationHold::End() {
  if (!holding_) return;
  holding_ = false;
  ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

void HoldTerminationSignalsToTheEnd() {
  const sigset_t set = TerminationSet();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int RemoveOnTermination(int directory, std::string_view name) {
  if (name.size() >= kNameMax) return -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (removalInUse[slot]) continue;
    std::memcpy(removalNames[slot], name.data(), name.size());
    removalNames[slot][name.size()] = '\0';
    removalDirectories[slot] = directory;
    removalInUse[slot] = 1;
    return slot;
  }
  return -1;
}

void KeepOnTermination(int slot) {
  if (slot >= 0 && slot < kSlots) removalInUse[slot] = 0;
}

}  // namespace dlg
