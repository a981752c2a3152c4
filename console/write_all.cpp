#include "write_all.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <unistd.h>

#include "break_key.h"
#include "wake_up.h"

namespace numeri {

namespace {

std::int64_t millisecondsNow() noexcept {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// Until fd takes more (or reports an error, which the write then meets);
// false when the wait ran out or a break came first.
bool waitForRoom(int fd, RoomWait wait) noexcept {
  const std::int64_t start = wait.timeoutMs < 0 ? 0 : millisecondsNow();
  for (;;) {
    int left = -1;
    if (wait.timeoutMs >= 0) {
      const std::int64_t spent = millisecondsNow() - start;
      if (spent >= wait.timeoutMs) return false;
      left = static_cast<int>(wait.timeoutMs - spent);
    }
    if (wait.untilBreak) {
      // Emptied before the flag is looked at: a signal after the look still wakes the poll.
      drainWakeUps();
      if (breakRequested()) return false;
    }
    std::array<pollfd, 2> fds{{{fd, POLLOUT, 0}, {wait.untilBreak ? wakeUpFd() : -1, POLLIN, 0}}};
    if (::poll(fds.data(), fds.size(), left) > 0 && fds[0].revents != 0) return true;
  }
}

bool hasRoom(int fd) noexcept {
  pollfd out{fd, POLLOUT, 0};
  return ::poll(&out, 1, 0) != 0;
}

}  // namespace

RoomWait readerWait() noexcept {
  return breakRequested() ? EndingWait : RoomWait{.untilBreak = true};
}

Written writeAll(int fd, std::string_view bytes, RoomWait wait) noexcept {
  // A wait with an end looks for room first, so that a blocking write cannot
  // outlast it; once the file has made us wait, what it has room for at a
  // time, so that a blocking write does not hold on past a break for long.
  const bool bounded = wait.untilBreak || wait.timeoutMs >= 0;
  std::size_t step = bytes.size();
  while (!bytes.empty()) {
    if (bounded && !hasRoom(fd)) {
      if (!waitForRoom(fd, wait)) return Written::Stopped;
      step = PIPE_BUF;
    }
    // A signal cuts a blocked write short; the loop then looks again.
    const ssize_t wrote = ::write(fd, bytes.data(), std::min(step, bytes.size()));
    if (wrote > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
    } else if (wrote < 0 && errno == EAGAIN) {
      if (!waitForRoom(fd, wait)) return Written::Stopped;
    } else if (wrote == 0 || errno != EINTR) {
      return Written::Refused;
    }
  }
  return Written::All;
}

}  // namespace numeri
