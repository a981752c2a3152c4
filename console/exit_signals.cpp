/*
 * Ends the program on a signal with the terminal given back. The first termination signal is
 * recorded, requests a break and starts an alarm, leaving the program a short time to end by
 * itself. Another such signal, or the alarm, restores the terminal and exits at once. A crash
 * signal also restores the terminal, then goes on to the action installed before.
 */
#include "exit_signals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <unistd.h>

#include "break_key.h"
#include "terminal_restore.h"

namespace numeri {

namespace {

constexpr unsigned GraceSeconds = 2;
constexpr std::array<int, 3> TerminationSignals = {SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array<int, 6> CrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};

// 0 until a termination signal comes; the exchange succeeds only from 0, so the first one is kept.
std::atomic<int> termination{0};
std::array<struct sigaction, CrashSignals.size()> previousCrashActions{};

[[noreturn]] void endAtOnce(int signal) {
  restoreTerminalNow();
  ::_exit(ExitSignalBase + signal);
}

void onTermination(int signal) {
  int none = 0;
  // A second request, or one while the first is pending, ends at once.
  if (!termination.compare_exchange_strong(none, signal)) endAtOnce(termination.load());
  requestBreak();
  ::alarm(GraceSeconds);
}

void onDeadline(int) { endAtOnce(termination.load()); }

void onCrash(int signal, siginfo_t* info, void*) {
  restoreTerminalNow();
  // With onCrash still installed, the repeated signal would only come back here.
  for (std::size_t i = 0; i < CrashSignals.size(); ++i)
    if (CrashSignals[i] == signal) ::sigaction(signal, &previousCrashActions[i], nullptr);
  // A fault repeats when the handler returns; a sent signal has to be sent again.
  if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

}  // namespace

void installExitSignals() {
  struct sigaction action{};
  sigemptyset(&action.sa_mask);
  action.sa_handler = onTermination;
  // Each termination signal is held back while the handler for another runs.
  for (const int signal : TerminationSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : TerminationSignals) ::sigaction(signal, &action, nullptr);
  action.sa_handler = onDeadline;
  ::sigaction(SIGALRM, &action, nullptr);

  struct sigaction crash{};
  sigemptyset(&crash.sa_mask);
  crash.sa_sigaction = onCrash;
  crash.sa_flags = SA_SIGINFO;
  // Saved under the same index that onCrash looks up.
  for (std::size_t i = 0; i < CrashSignals.size(); ++i)
    ::sigaction(CrashSignals[i], &crash, &previousCrashActions[i]);
}

int terminationSignal() noexcept { return termination.load(); }

}  // namespace numeri
