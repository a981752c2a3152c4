#include "wake_up.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace numeri {

namespace {
std::atomic<int> readEnd{-1};
std::atomic<int> writeEnd{-1};
}  // namespace

void openWakeUpPipe() noexcept {
  if (readEnd.load() >= 0) return;
  std::array<int, 2> ends{};
  // Not inherited by the programs the launcher starts; never blocking, so a
  // handler cannot hang on a full pipe.
  if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  writeEnd.store(ends[1]);
  readEnd.store(ends[0]);
}

int wakeUpFd() noexcept { return readEnd.load(); }

void wakeUp() noexcept {
  const int fd = writeEnd.load();
  if (fd < 0) return;
  const int saved = errno;
  const char byte = 1;
  (void)!::write(fd, &byte, 1);  // a full pipe is awake already
  errno = saved;
}

void drainWakeUps() noexcept {
  const int fd = readEnd.load();
  if (fd < 0) return;
  std::array<char, 64> bytes{};
  while (::read(fd, bytes.data(), bytes.size()) > 0) {
  }
}

}  // namespace numeri
