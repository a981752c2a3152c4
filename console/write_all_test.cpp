/*
 * Runs writeAll on real pipes and device files to reach each of its three results. More bytes than
 * a pipe holds make the writer wait; a late reader, a closed one or none at all then decides how
 * the write ends. Helper threads read, request a break or send a signal while the test's thread
 * writes, and are joined before the state they use goes away.
 */
#include "write_all.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "break_key.h"
#include "wake_up.h"

namespace numeri {
namespace {

struct PipeEnds {
  PipeEnds() {
    EXPECT_EQ(::pipe(ends), 0);
    // With SIGPIPE ignored, writing to a pipe without a reader fails with EPIPE instead of ending
    // the test program. The setting outlasts this object.
    std::signal(SIGPIPE, SIG_IGN);
  }
  ~PipeEnds() {
    for (const int fd : ends)
      if (fd >= 0) ::close(fd);
  }
  void closeReader() {
    ::close(ends[0]);
    // Marked as closed, so that the destructor does not close the same number again.
    ends[0] = -1;
  }
  void nonBlockingWriter() { ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK); }
  int ends[2] = {-1, -1};
};

// Many times what a pipe holds, so that every writer meets a full pipe.
std::string manyBytes() {
  // The running numbers make a lost, repeated or misplaced piece show up when the bytes are
  // compared.
  std::string bytes;
  for (int i = 0; bytes.size() < 1'000'000; ++i) bytes += std::to_string(i) + ' ';
  return bytes;
}

TEST(WriteAll, EverythingReachesAReaderThatStartsLate) {
  const std::string bytes = manyBytes();
  for (const bool nonBlocking : {false, true}) {
    PipeEnds pipe;
    if (nonBlocking) pipe.nonBlockingWriter();
    std::string got;
    std::thread reader([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      char block[8192];
      for (ssize_t n; (n = ::read(pipe.ends[0], block, sizeof block)) > 0;)
        got.append(block, static_cast<std::size_t>(n));
    });
    EXPECT_EQ(writeAll(pipe.ends[1], bytes), Written::All) << nonBlocking;
    ::close(pipe.ends[1]);
    pipe.ends[1] = -1;
    // The reader's loop ends when read returns 0, which takes a closed write end; joining before
    // the close would wait forever.
    reader.join();
    EXPECT_EQ(got, bytes) << nonBlocking;
  }
}

// The three failures are EPIPE, ENOSPC and EBADF: none is EAGAIN or EINTR, so writeAll gives up at
// once instead of waiting or trying again.
TEST(WriteAll, AFileThatFailsRefuses) {
  PipeEnds pipe;
  pipe.closeReader();
  EXPECT_EQ(writeAll(pipe.ends[1], "gone"), Written::Refused);
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_EQ(writeAll(full, "no room"), Written::Refused);
  ::close(full);
  const int readOnly = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(readOnly, 0);
  EXPECT_EQ(writeAll(readOnly, "not for writing"), Written::Refused);
  ::close(readOnly);
}

TEST(WriteAll, AReaderThatTakesNothingStopsTheWriteWhenTheWaitEnds) {
  const std::string bytes = manyBytes();
  {
    PipeEnds pipe;
    pipe.nonBlockingWriter();
    EXPECT_EQ(writeAll(pipe.ends[1], bytes, {.timeoutMs = 20}), Written::Stopped);
  }
  // A break (here from another thread, as from a signal handler) ends the
  // wait, even of a blocking write already under way.
  openWakeUpPipe();
  for (const bool nonBlocking : {false, true}) {
    PipeEnds pipe;
    if (nonBlocking) pipe.nonBlockingWriter();
    clearBreak();
    std::thread breaker([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      requestBreak();
    });
    // The blocking write is cut short by a signal, as the break key's is.
    const pthread_t writer = ::pthread_self();
    struct sigaction previous{};
    struct sigaction quiet{};
    // The handler does nothing but has to exist: by default SIGUSR1 ends the process.
    quiet.sa_handler = [](int) {};
    ::sigaction(SIGUSR1, &quiet, &previous);
    std::thread interrupter([&] {
      // Joining the breaker first puts the signal after the break request, so when the blocked
      // write returns, the next wait finds the break already set.
      breaker.join();
      ::pthread_kill(writer, SIGUSR1);
    });
    EXPECT_EQ(writeAll(pipe.ends[1], bytes, {.untilBreak = true}), Written::Stopped)
        << nonBlocking;
    // The signal may come after writeAll has returned, so the quiet handler stays until its sender
    // is done.
    interrupter.join();
    ::sigaction(SIGUSR1, &previous, nullptr);
    clearBreak();
  }
}

}  // namespace
}  // namespace numeri
