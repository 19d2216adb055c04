// How a run meets the host's process signals.
#pragma once

#include <signal.h>

#include <span>
#include <string_view>

namespace dlg {

// A keyboard break (SIGINT) ends the program with exit code 255; every
// other terminating signal of TerminationSignals() (SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU, ...) ends it by its own signal.
// Before any of them, every temporary still registered below is removed,
// so an interrupted run leaves the old outputs as they were. A signal the
// program was started with ignored stays ignored, and one that already has
// a handler (a profiler's) keeps it. A closed pipe (SIGPIPE)
// and the file size limit (SIGXFSZ) are failed writes, not a silent death.
void InstallSignalHandlers();

// The signals InstallSignalHandlers takes and a TerminationHold holds:
// every one that would end the process from outside, SIGKILL and SIGSTOP
// apart. A program with clean-up of its own (a terminal to give back)
// takes the same ones.
std::span<const int> TerminationSignals();

// A hold of the termination signals that begins when asked and ends when
// it is dropped or ended: for a program that goes on after saving, so that
// the signals wait only while an output is put in place and its outcome is
// recorded, and are taken then, never lost.
class TerminationHold {
 public:
  TerminationHold() = default;
  ~TerminationHold() { End(); }
  TerminationHold(const TerminationHold&) = delete;
  TerminationHold& operator=(const TerminationHold&) = delete;

  // From now on the signals wait; a second Begin changes nothing.
  void Begin();
  // The signals are taken again as before Begin, those that came meanwhile
  // at once.
  void End();
  bool Holding() const { return holding_; }

 private:
  bool holding_ = false;
  sigset_t saved_{};  // the blocked set before Begin
};

// Keeps the signals waiting while it lives, so a step such as "rename the
// temporary, then forget it" is never cut in two.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld() { hold_.Begin(); }

 private:
  TerminationHold hold_;
};

// From now on to the end of the process the termination signals wait
// and are never taken: for a program that ends once its one output is in
// place, so that it ends with the exit code it records, not by a signal.
void HoldTerminationSignalsToTheEnd();

// Registers the file `name` of the open directory `directory` for removal
// should a signal end the run. Returns the slot to forget it by, or -1 when
// every slot is taken or the name is too long to keep. Call with the
// signals held.
int RemoveOnTermination(int directory, std::string_view name);

// The file at `slot` is no longer the run's to remove. Call with the
// signals held; a slot of -1 is ignored.
void KeepOnTermination(int slot);

}  // namespace dlg
