#include "exit_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "break_key.h"
#include "terminal_restore.h"

namespace numeri {
namespace {

// Each case runs in a child process: the signals would end the test binary.
TEST(ExitSignalsDeathTest, TerminationAsksTheProgramToEndLikeTheBreakKey) {
  for (const int signal : TerminationSignals) {
    EXPECT_EXIT(
        {
          installExitSignals();
          std::raise(signal);
          std::_Exit(breakRequested() && terminationSignal() == signal ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << signal;
  }
}

TEST(ExitSignalsDeathTest, ASecondRequestOrAStuckProgramEndsAtOnce) {
  EXPECT_EXIT(
      {
        installExitSignals();
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(128 + SIGHUP), "");
  EXPECT_EXIT(
      {
        installExitSignals();
        std::raise(SIGQUIT);
        for (;;) ::pause();  // never reaches a console operation
      },
      ::testing::ExitedWithCode(128 + SIGQUIT), "");
  // The deadline is no SIGALRM of its own: an outside one keeps its status.
  EXPECT_EXIT(
      {
        installExitSignals();
        std::raise(SIGALRM);
        for (;;) ::pause();
      },
      ::testing::ExitedWithCode(128 + SIGALRM), "");
}

TEST(ExitSignalsDeathTest, ACrashRestoresTheTerminalThenTakesItsCourse) {
  char path[] = "/tmp/numeri-restore-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  EXPECT_EXIT(
      {
        termios modes{};
        armTerminalRestore(fd, modes, "restored", "quiet");
        installExitSignals();
        std::abort();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  ::close(fd);
  std::ifstream written(path);
  std::stringstream text;
  text << written.rdbuf();
  ::unlink(path);
  EXPECT_EQ(text.str(), "restored");
}

}  // namespace
}  // namespace numeri
