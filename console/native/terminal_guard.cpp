#include "terminal_guard.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "program_basics.h"
#include "terminal_caps.h"
#include "terminal_restore.h"
#include "write_all.h"

namespace numeri {

namespace {

// How the guard is listed (ps, top, pkill, killall): not as numeri, so that
// a user who ends numeri by name ends the menu, which the guard outlives.
constexpr const char* GuardName = "guardia";

std::atomic<pid_t> guarded{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// What the terminal sends its whole foreground group (the break key, Ctrl-\,
// a hang-up) reaches the menu anyway; a request sent to the guard alone is
// passed on, and the guard ends when the menu does.
void passOn(int signal, siginfo_t* info, void*) {
  if (info != nullptr && info->si_code == SI_KERNEL) return;
  if (const pid_t menu = guarded.load(); menu > 0) ::kill(menu, signal);
}

constexpr int StopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

void setStopSignals(void (*handler)(int)) {
  struct sigaction action{};
  sigemptyset(&action.sa_mask);
  action.sa_handler = handler;
  for (const int signal : StopSignals) ::sigaction(signal, &action, nullptr);
}

void installGuardSignals() {
  struct sigaction action{};
  sigemptyset(&action.sa_mask);
  action.sa_sigaction = passOn;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  ::sigaction(SIGINT, &action, nullptr);
  for (const int signal : TerminationSignals) ::sigaction(signal, &action, nullptr);
  // Stopped only when the menu stops, after it has given the terminal back.
  setStopSignals(SIG_IGN);
}

// Stops as the menu did, so that the shell says the same of the job.
void stopAs(int signal) {
  setStopSignals(SIG_DFL);
  ::raise(signal);
  setStopSignals(SIG_IGN);
}

// The menu's end; its stops are the guard's too, so that the shell sees the
// job stopped, and a continued job goes on together.
int waitForMenu(pid_t menu) {
  for (;;) {
    int status = 0;
    if (::waitpid(menu, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    if (!WIFSTOPPED(status)) return status;
    stopAs(WSTOPSIG(status));
  }
}

// The programs the menu was running when it went are the guard's now: each
// ends on the hang-up its parent's death sent it (one stopped is let go on
// to see it), having given the terminal back if it held it.
void waitForOrphans() {
  for (;;) {
    int status = 0;
    const pid_t orphan = ::waitpid(-1, &status, WUNTRACED);
    if (orphan > 0 && WIFSTOPPED(status)) ::kill(orphan, SIGCONT);
    if (orphan < 0 && errno != EINTR) return;  // none left
  }
}

bool sameModes(const termios& a, const termios& b) {
  for (std::size_t i = 0; i < NCCS; ++i)
    if (a.c_cc[i] != b.c_cc[i]) return false;
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && ::cfgetispeed(&a) == ::cfgetispeed(&b) &&
         ::cfgetospeed(&a) == ::cfgetospeed(&b);
}

struct Terminal {
  int fd = -1;  // written to; its modes are standard input's
  termios modes{};
  LeavingBytes bytes;
};

// After a menu that ended by itself the terminal is as it was; after one
// killed, what was left undone is done: the modes of before, and the
// colours, attributes and cursor, from a new line when something was still
// drawing. Nothing once the shell has the terminal (a job sent to the
// background).
void giveBack(const Terminal& terminal, int status) {
  termios now{};
  if (!inForeground(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &now) != 0) return;
  const bool drawing = !sameModes(now, terminal.modes);
  if (WIFEXITED(status) && !drawing) return;
  (void)writeAll(terminal.fd, drawing ? terminal.bytes.whole : terminal.bytes.quiet,
                 EndingWait);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &terminal.modes);
}

// The shell learns of the menu's end as if it were the guard's own: the same
// status, or the same signal ("Killed" and all).
[[noreturn]] void endAs(int status) {
  if (!WIFSIGNALED(status)) ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : ExitFatal);
  const int signal = WTERMSIG(status);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);  // the fault was the menu's, not the guard's
  ::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(ExitSignalBase + signal);
}

}  // namespace

void guardTerminal() {
  Terminal terminal;
  if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &terminal.modes) != 0) return;
  const bool ownFd = !::isatty(STDOUT_FILENO);
  terminal.fd = ownFd ? ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC) : STDOUT_FILENO;
  if (terminal.fd < 0) return;
  terminal.bytes = leavingBytesOf(terminal.fd);

  // Blocked until each side has its own handling: a signal in between must
  // not end the guard by its default.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &before);
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t launcher = ::getpid();
  const pid_t menu = ::fork();
  if (menu <= 0) {
    if (menu == 0) {
      // The menu ends as on a hang-up when the guard is gone (kill -9 of it).
      ::prctl(PR_SET_PDEATHSIG, SIGHUP);
      if (::getppid() != launcher) ::_exit(ExitSignalBase + SIGHUP);
    } else {
      ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    if (ownFd) ::close(terminal.fd);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return;
  }
  ::prctl(PR_SET_NAME, GuardName);
  guarded.store(menu);
  installGuardSignals();
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  const int status = waitForMenu(menu);
  waitForOrphans();
  giveBack(terminal, status);
  endAs(status);
}

}  // namespace numeri
