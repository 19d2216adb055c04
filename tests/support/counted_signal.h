// A signal counted instead of taken, for a test that sees when the program
// lets the terminating signals through: while a CountedSignal lives, every
// delivery of its signal is counted, starting from a thread that holds none
// of the terminating signals. Dropped, it takes any that still wait, then
// puts back the handler and the held set it found.
#pragma once

#include <signal.h>

namespace dlgtest {

class CountedSignal {
 public:
  explicit CountedSignal(int signal) : signal_(signal) {
    count_ = 0;
    struct sigaction counting = {};
    counting.sa_handler = Count;
    ::sigaction(signal_, &counting, &before_);
    sigset_t none;
    ::sigemptyset(&none);
    ::pthread_sigmask(SIG_SETMASK, &none, &held_);
  }
  ~CountedSignal() {
    sigset_t none;
    ::sigemptyset(&none);
    ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
    ::sigaction(signal_, &before_, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &held_, nullptr);
  }
  CountedSignal(const CountedSignal&) = delete;
  CountedSignal& operator=(const CountedSignal&) = delete;

  // How many times it was delivered so far.
  int Deliveries() const { return count_; }

  // Whether it waits (is held) in this thread now.
  bool Waits() const {
    sigset_t now;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &now);
    return ::sigismember(&now, signal_) == 1;
  }

  // Lets it through again, as a program that held it to the end never does,
  // so a delivery that waited is counted.
  void TakeWaiting() const {
    sigset_t one;
    ::sigemptyset(&one);
    ::sigaddset(&one, signal_);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  }

 private:
  static void Count(int) { count_ = count_ + 1; }

  static inline volatile sig_atomic_t count_ = 0;
  int signal_;
  struct sigaction before_ = {};
  sigset_t held_{};
};

}  // namespace dlgtest
