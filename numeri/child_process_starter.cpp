#include "child_process_starter.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "charset.h"
#include "program_basics.h"
#include "running_child.h"

namespace numeri {

namespace {

std::string ownDirectory() {
  std::array<char, PATH_MAX> path{};
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  const std::string_view exe(path.data(), static_cast<std::size_t>(length));
  return std::string(exe.substr(0, exe.rfind('/')));
}

// A request to end (SIGTERM, SIGHUP, SIGUSR1 ...) that reaches the launcher
// while a child runs is passed on to the child, so it is never left alone on
// the terminal; the launcher acts on it once the child is gone.
volatile std::sig_atomic_t passedOnSignal = 0;

void passOnToChild(int signal) {
  passedOnSignal = signal;
  if (const pid_t child = runningChild(); child > 0) ::kill(child, signal);
}

// While a child runs, the keys that signal the whole foreground process group
// are the child's: the break key and Ctrl-\ must not end the launcher, and
// Ctrl-Z stops the launcher together with the child by the plain default,
// not through the launcher's own suspend handling.
class SignalsForChild {
 public:
  SignalsForChild() {
    passedOnSignal = 0;
    set(SIGINT, SIG_IGN, interrupt_);
    set(SIGTSTP, SIG_DFL, suspend_);
    for (std::size_t i = 0; i < TerminationSignals.size(); ++i) {
      const int signal = TerminationSignals[i];
      set(signal, signal == SIGQUIT ? SIG_IGN : passOnToChild, termination_[i]);
    }
  }
  ~SignalsForChild() {
    setRunningChild(0);
    ::sigaction(SIGINT, &interrupt_, nullptr);
    ::sigaction(SIGTSTP, &suspend_, nullptr);
    for (std::size_t i = 0; i < TerminationSignals.size(); ++i)
      ::sigaction(TerminationSignals[i], &termination_[i], nullptr);
    if (passedOnSignal != 0) ::raise(passedOnSignal);
  }
  SignalsForChild(const SignalsForChild&) = delete;
  SignalsForChild& operator=(const SignalsForChild&) = delete;

  // In the parent right after fork: a request that came before is passed on now.
  static void childStarted(pid_t child) {
    setRunningChild(child);
    if (passedOnSignal != 0) ::kill(child, passedOnSignal);
  }

  // In the child before execv: an ignored signal would stay ignored, and a
  // launcher that ends however it ends (kill -9, a crash) takes the child
  // with it, as a hang-up. A launcher already gone is noticed right after.
  static void defaultsInChild(pid_t launcher) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    std::signal(SIGTSTP, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, SIGHUP);
    if (::getppid() != launcher) ::_exit(ExitSignalBase + SIGHUP);
  }

 private:
  static void set(int signal, void (*handler)(int), struct sigaction& previous) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, &previous);
  }

  struct sigaction interrupt_{};
  struct sigaction suspend_{};
  std::array<struct sigaction, TerminationSignals.size()> termination_{};
};

class Pipe {
 public:
  Pipe() { ok_ = ::pipe2(ends_.data(), O_CLOEXEC) == 0; }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool ok() const { return ok_; }
  int readEnd() const { return ends_[0]; }
  int writeEnd() const { return ends_[1]; }
  void closeRead() { closeEnd(0); }
  void closeWrite() { closeEnd(1); }

 private:
  void closeEnd(int i) {
    if (ok_ && ends_[i] >= 0) ::close(ends_[i]);
    ends_[i] = -1;
  }

  std::array<int, 2> ends_{-1, -1};
  bool ok_ = false;
};

ssize_t readRetrying(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// Reads to the end, keeping only the first line.
std::string firstLineOf(int fd) {
  // More than the menu shows in its message rows.
  constexpr std::size_t Longest = 1024;
  std::string line;
  bool lineEnded = false;
  std::array<char, 512> buffer{};
  for (ssize_t got; (got = readRetrying(fd, buffer.data(), buffer.size())) > 0;) {
    for (ssize_t i = 0; i < got && !lineEnded; ++i) {
      lineEnded = buffer[i] == '\n';
      if (!lineEnded && line.size() < Longest) line += buffer[i];
    }
  }
  return line;
}

}  // namespace

ChildProcessStarter::ChildProcessStarter() : directory_(ownDirectory()) {}

ChildProcessStarter::ChildProcessStarter(std::string directory) : directory_(std::move(directory)) {}

ProgramOutcome ChildProcessStarter::run(std::string_view name) {
  if (directory_.empty()) return {ProgramOutcome::Kind::Missing};
  const std::string path = directory_ + '/' + std::string(name);
  const std::string argument(name);
  std::array<char*, 2> argv{const_cast<char*>(argument.c_str()), nullptr};

  // The child's standard error comes back here, to be shown on the menu; the
  // second pipe carries execv's errno, and closes unused when execv succeeds.
  Pipe errors;
  Pipe execFailure;
  if (!errors.ok() || !execFailure.ok()) return {ProgramOutcome::Kind::NotStarted};
  ::setenv(SharedInputVariable, "1", 1);

  const SignalsForChild signals;
  const pid_t launcher = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) return {ProgramOutcome::Kind::NotStarted};
  if (child == 0) {
    SignalsForChild::defaultsInChild(launcher);
    ::dup2(errors.writeEnd(), STDERR_FILENO);
    ::execv(path.c_str(), argv.data());
    const int error = errno;
    (void)!::write(execFailure.writeEnd(), &error, sizeof error);
    ::_exit(127);
  }
  SignalsForChild::childStarted(child);
  errors.closeWrite();
  execFailure.closeWrite();

  ProgramOutcome outcome;
  // The child writes in the locale's character set, as the launcher does.
  outcome.errorLine = utf8FromSet(firstLineOf(errors.readEnd()), localeCharset());
  int execError = 0;
  const bool execFailed = readRetrying(execFailure.readEnd(), reinterpret_cast<char*>(&execError),
                                       sizeof execError) == sizeof execError;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (execFailed) {
    outcome.kind = execError == ENOENT ? ProgramOutcome::Kind::Missing
                                       : ProgramOutcome::Kind::NotStarted;
  } else if (WIFSIGNALED(status)) {
    outcome.kind = ProgramOutcome::Kind::Killed;
    outcome.status = WTERMSIG(status);
  } else {
    outcome.status = WEXITSTATUS(status);
  }
  return outcome;
}

}  // namespace numeri
