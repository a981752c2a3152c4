#include "terminal_input.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "break_key.h"
#include "terminal_clock.h"
#include "wake_up.h"

namespace numeri {

namespace {

constexpr std::size_t MinimumRead = 16;

}  // namespace

TerminalInput::TerminalInput(int fd, InputReading reading, Charset charset)
    : fd_(fd), reading_(reading), escapeDelayMs_(escapeDelayMs(std::getenv("ESCDELAY"))),
      decoder_(charset) {}

bool TerminalInput::read(int timeoutMs, int fileFd) {
  int wait = timeoutMs;
  if (decoder_.midSequence()) {
    const auto since = (nanosecondsNow() - lastByte_) / 1'000'000;
    const int left = static_cast<int>(std::max<std::int64_t>(escapeDelayMs_ - since, 0));
    wait = wait == WaitForever ? left : std::min(wait, left);
  }
  std::array<pollfd, 3> fds{{{fd_, POLLIN, 0}, {wakeUpFd(), POLLIN, 0}, {fileFd, POLLIN, 0}}};
  const int ready = ::poll(fds.data(), fds.size(), wait);
  if (ready < 0) return false;  // a signal: the caller looks at it
  if (ready == 0) {
    const auto since = (nanosecondsNow() - lastByte_) / 1'000'000;
    if (decoder_.midSequence() && since >= escapeDelayMs_) accept(decoder_.expire());
    return false;
  }
  const bool fileReady = fds[2].revents != 0;
  const pollfd& fd = fds[0];
  if (fd.revents == 0) return fileReady;  // the file, or woken by a signal
  // A byte gives at most one key, and an unfinished sequence two more: read
  // no more than the queue takes, so that a long paste loses nothing. With
  // the queue full a few bytes are still read, for the break key.
  std::array<std::uint8_t, 256> bytes{};
  const std::size_t room = keys_.room();
  std::size_t wanted = room > 2 + MinimumRead ? std::min(room - 2, bytes.size()) : MinimumRead;
  if (reading_ == InputReading::KeyByKey) wanted = 1;
  const ssize_t got = (fd.revents & POLLIN) != 0 ? ::read(fd_, bytes.data(), wanted) : 0;
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return fileReady;
  if (got <= 0) {
    // The terminal is gone: the program ends.
    ended_ = true;
    requestBreak();
    return fileReady;
  }
  lastByte_ = nanosecondsNow();
  for (ssize_t i = 0; i < got; ++i) accept(decoder_.feed(bytes[static_cast<std::size_t>(i)]));
  return fileReady;
}

bool TerminalInput::takeSuspend() {
  const bool typed = suspendTyped_;
  suspendTyped_ = false;
  return typed;
}

void TerminalInput::drop() {
  keys_.clear();
  decoder_.reset();
  ::tcflush(fd_, TCIFLUSH);
}

void TerminalInput::accept(const DecodedKeys& decoded) {
  for (int i = 0; i < decoded.count; ++i) {
    const Key key = decoded.keys[static_cast<std::size_t>(i)];
    if (key == Key::character(BreakKeyCode)) {
      requestBreak();
    } else if (key == Key::character(SuspendKey)) {
      suspendTyped_ = true;
    } else if (key == Key::character(QuitKey)) {
      ::raise(SIGQUIT);
    } else {
      keys_.push(key);
    }
  }
}

}  // namespace numeri
