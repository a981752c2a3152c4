/*
 * Runs small shell scripts through the starter and checks what it reports about their end. SetUp
 * makes a directory for each test, program() writes a script into it, run() starts that script by
 * name through a new starter, and TearDown removes the directory. The later tests have the script
 * signal its parent, which is the test process itself, so they install their own handlers first
 * and put the previous ones back at the end.
 */
#include "child_process_starter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace numeri {
namespace {

namespace fs = std::filesystem;
using Kind = ProgramOutcome::Kind;

// A directory of small stand-in programs (shell scripts run by execv through
// their #! line).
class ChildProcessStarterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "numeri-starter-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
    // directory_ is taken from it only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  void program(const std::string& name, const std::string& body,
               fs::perms perms = fs::perms::owner_all) {
    // The temporary stream closes at the end of this statement, so the script is complete and no
    // longer open for writing when it is executed.
    std::ofstream(directory_ / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(directory_ / name, perms);
  }

  ProgramOutcome run(const std::string& name) {
    return ChildProcessStarter(directory_.string()).run(name);
  }

  fs::path directory_;
};

TEST_F(ChildProcessStarterTest, ReportsHowTheProgramEnded) {
  program("zero", "exit 0");
  program("interrotto", "exit 255");
  // $$ is the shell's own process id: the script dies from the signal and has no exit status to
  // give.
  program("ucciso", "kill -KILL $$");
  const ProgramOutcome zero = run("zero");
  EXPECT_EQ(zero.kind, Kind::Exited);
  EXPECT_EQ(zero.status, 0);
  EXPECT_EQ(run("interrotto").status, 255);
  const ProgramOutcome killed = run("ucciso");
  EXPECT_EQ(killed.kind, Kind::Killed);
  EXPECT_EQ(killed.status, SIGKILL);
}

TEST_F(ChildProcessStarterTest, KeepsTheFirstLineOfStandardError) {
  program("guasto", "echo 'guasto: manca il file' >&2; echo 'seconda riga' >&2; exit 1");
  const ProgramOutcome outcome = run("guasto");
  EXPECT_EQ(outcome.kind, Kind::Exited);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errorLine, "guasto: manca il file");
}

TEST_F(ChildProcessStarterTest, AMissingOrUnrunnableProgramIsReportedNotStarted) {
  // The file exists but has no execute permission, which separates NotStarted from Missing.
  program("bloccato", "exit 0", fs::perms::owner_read);
  EXPECT_EQ(run("assente").kind, Kind::Missing);
  EXPECT_EQ(run("bloccato").kind, Kind::NotStarted);
  EXPECT_EQ(ChildProcessStarter("").run("sh").kind, Kind::Missing);
}

TEST_F(ChildProcessStarterTest, TheChildSharesTheInputKeyByKey) {
  // The script exits with 4 unless the variable is 1 in its environment, so status 0 shows that
  // the child received it.
  program("condiviso", "[ \"$NUMERI_SHARED_INPUT\" = 1 ] || exit 4");
  EXPECT_EQ(run("condiviso").status, 0);
}

// Ctrl-C reaches the whole foreground process group: while the child runs,
// only the child may end from it, and afterwards the launcher's handler is back.
TEST_F(ChildProcessStarterTest, TheBreakKeyDuringTheChildDoesNotEndTheLauncher) {
  static volatile std::sig_atomic_t interrupts = 0;
  struct sigaction mine{}, previous{};
  mine.sa_handler = [](int) { interrupts = interrupts + 1; };
  sigemptyset(&mine.sa_mask);
  ASSERT_EQ(::sigaction(SIGINT, &mine, &previous), 0);

  // $PPID is the test process. The short sleep keeps the child running while both signals are
  // handled there.
  program("rompe", "kill -INT $PPID; kill -QUIT $PPID; sleep 0.1; exit 255");
  EXPECT_EQ(run("rompe").status, 255);
  EXPECT_EQ(interrupts, 0);
  struct sigaction now{};
  ::sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, mine.sa_handler);
  ::raise(SIGINT);
  EXPECT_EQ(interrupts, 1);
  ::sigaction(SIGINT, &previous, nullptr);
}

// SIGTERM or SIGHUP to the launcher while a child runs ends the child too, and
// reaches the launcher's own handler once the child is gone.
TEST_F(ChildProcessStarterTest, AnEndRequestDuringTheChildIsPassedOnToIt) {
  static volatile std::sig_atomic_t requests = 0;
  for (const int signal : {SIGTERM, SIGHUP}) {
    // The counter is static, so it would carry the first signal's count into the second round.
    requests = 0;
    struct sigaction mine{}, previous{};
    mine.sa_handler = [](int) { requests = requests + 1; };
    sigemptyset(&mine.sa_mask);
    ASSERT_EQ(::sigaction(signal, &mine, &previous), 0);

    // With exec, sleep takes over the shell's process id, so a signal sent to the child ends the
    // sleep itself and the test need not wait five seconds.
    program("lungo", "kill -" + std::to_string(signal) + " $PPID; exec sleep 5");
    const ProgramOutcome outcome = run("lungo");
    EXPECT_EQ(outcome.kind, Kind::Killed) << signal;
    EXPECT_EQ(outcome.status, signal);
    EXPECT_EQ(requests, 1) << signal;
    ::sigaction(signal, &previous, nullptr);
  }
}

}  // namespace
}  // namespace numeri
