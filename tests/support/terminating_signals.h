// Every signal that ends a run from outside, with the exit status the run
// then shows: 255 for a keyboard break, else death by the signal itself.
#pragma once

#include <signal.h>

namespace dlgtest {

struct TerminatingSignal {
  int signal;
  int exitCode;  // as ProgramResult gives it
};

inline constexpr TerminatingSignal kTerminatingSignals[] = {
    {SIGTERM, 128 + SIGTERM},     {SIGINT, 255},
    {SIGHUP, 128 + SIGHUP},       {SIGQUIT, 128 + SIGQUIT},
    {SIGUSR1, 128 + SIGUSR1},     {SIGUSR2, 128 + SIGUSR2},
    {SIGALRM, 128 + SIGALRM},     {SIGXCPU, 128 + SIGXCPU},
    {SIGVTALRM, 128 + SIGVTALRM}, {SIGPROF, 128 + SIGPROF}};

}  // namespace dlgtest
