#include "terminal_guard.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace numeri {
namespace {

enum class MenuEnd { Exits7, Killed, Crashes };

// Runs guardTerminal in a process of its own on a fresh terminal (in its
// foreground), whose menu takes the terminal raw, then ends as asked.
// Returns the guard's wait status; before and after get the terminal's modes.
int guardedRun(MenuEnd end, termios& before, termios& after) {
  int master = -1;
  int slave = -1;
  EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  ::setenv("TERM", "xterm", 1);
  EXPECT_EQ(::tcgetattr(slave, &before), 0);
  const pid_t guard = ::fork();
  if (guard == 0) {
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(slave, fd);
    guardTerminal();
    // The menu.
    termios raw{};
    ::tcgetattr(STDIN_FILENO, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    if (end == MenuEnd::Exits7) {
      ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
      ::_exit(7);
    }
    if (end == MenuEnd::Crashes) {
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      ::signal(SIGSEGV, SIG_DFL);
      ::raise(SIGSEGV);
    }
    ::raise(SIGKILL);
  }
  ::close(slave);
  // The guard's writes go somewhere: read them as they come.
  int status = 0;
  for (;;) {
    char bytes[4096];
    const pid_t done = ::waitpid(guard, &status, WNOHANG);
    if (done == guard) break;
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, 10) > 0 && ::read(master, bytes, sizeof bytes) <= 0) ::usleep(1000);
  }
  EXPECT_EQ(::tcgetattr(master, &after), 0);
  ::close(master);
  return status;
}

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag;
}

TEST(TerminalGuard, EndsAsTheMenuEndedWithTheTerminalAsItWas) {
  termios before{};
  termios after{};
  int status = guardedRun(MenuEnd::Exits7, before, after);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
  EXPECT_TRUE(sameModes(before, after));
  for (const auto& [end, signal] :
       {std::pair{MenuEnd::Killed, SIGKILL}, std::pair{MenuEnd::Crashes, SIGSEGV}}) {
    status = guardedRun(end, before, after);
    // The same death for the shell to report.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_TRUE(sameModes(before, after)) << signal;
  }
}

}  // namespace
}  // namespace numeri
