#include "exit_signals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <unistd.h>

#include "break_key.h"
#include "running_child.h"
#include "terminal_restore.h"

namespace numeri {

namespace {

constexpr std::time_t GraceSeconds = 2;
constexpr std::array<int, 6> CrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};

std::atomic<int> termination{0};
std::array<struct sigaction, CrashSignals.size()> previousCrashActions{};
// Not alarm(): SIGALRM from outside is a request to end like the others.
timer_t graceTimer{};
bool graceTimerMade = false;
pid_t parentAtStart = 0;

[[noreturn]] void endAtOnce(int signal) {
  restoreTerminalNow();
  ::_exit(ExitSignalBase + signal);
}

void onTermination(int signal) {
  int none = 0;
  // A second request, or one while the first is pending, ends at once.
  if (!termination.compare_exchange_strong(none, signal)) endAtOnce(termination.load());
  // On a terminal whose parent is gone (the launcher that ran us was
  // killed), the shell is taking it back: not even the rest of a frame may
  // reach it. A transcript is still finished as usual.
  if (::getppid() != parentAtStart && terminalRestoreArmed()) endAtOnce(signal);
  requestBreak();
  if (!graceTimerMade) endAtOnce(signal);
  itimerspec grace{};
  grace.it_value.tv_sec = GraceSeconds;
  ::timer_settime(graceTimer, 0, &grace, nullptr);
}

void onDeadline(int) { endAtOnce(termination.load()); }

void onCrash(int signal, siginfo_t* info, void*) {
  restoreTerminalNow();
  // The program on the lent terminal ends as when its terminal hangs up.
  if (const pid_t child = runningChild(); child > 0) ::kill(child, SIGHUP);
  for (std::size_t i = 0; i < CrashSignals.size(); ++i)
    if (CrashSignals[i] == signal) ::sigaction(signal, &previousCrashActions[i], nullptr);
  // A fault repeats when the handler returns; a sent signal has to be sent again.
  if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

void makeGraceTimer(int deadlineSignal) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = deadlineSignal;
  graceTimerMade = ::timer_create(CLOCK_MONOTONIC, &event, &graceTimer) == 0;
}

}  // namespace

void installExitSignals() {
  parentAtStart = ::getppid();
  const int deadlineSignal = SIGRTMIN;
  struct sigaction action{};
  sigemptyset(&action.sa_mask);
  action.sa_handler = onTermination;
  for (const int signal : TerminationSignals) sigaddset(&action.sa_mask, signal);
  sigaddset(&action.sa_mask, deadlineSignal);
  for (const int signal : TerminationSignals) ::sigaction(signal, &action, nullptr);
  action.sa_handler = onDeadline;
  ::sigaction(deadlineSignal, &action, nullptr);
  if (!graceTimerMade) makeGraceTimer(deadlineSignal);

  struct sigaction crash{};
  sigemptyset(&crash.sa_mask);
  crash.sa_sigaction = onCrash;
  crash.sa_flags = SA_SIGINFO;
  for (std::size_t i = 0; i < CrashSignals.size(); ++i)
    ::sigaction(CrashSignals[i], &crash, &previousCrashActions[i]);
}

int terminationSignal() noexcept { return termination.load(); }

}  // namespace numeri
