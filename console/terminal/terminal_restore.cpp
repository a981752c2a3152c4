/*
 * Keeps ready what a signal handler needs to give the terminal back, and writes it at most once
 * per arming. Normal code arms and disarms; restoreTerminalNow claims the armed flag, then picks
 * the full restore or the quiet one by whether the process is in the foreground.
 */
#include "terminal_restore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <unistd.h>

#include "write_all.h"

namespace numeri {

namespace {
std::atomic<bool> armed{false};
int restoreFd = -1;
termios restoreModes{};
struct Bytes {
  // Storage of fixed size, so the bytes are copied when arming and the handler neither allocates
  // nor depends on the caller's strings.
  std::array<char, 256> data{};
  std::size_t length = 0;

  void set(std::string_view bytes) {
    length = std::min(bytes.size(), data.size());
    std::copy_n(bytes.data(), length, data.data());
  }
  std::string_view view() const { return {data.data(), length}; }
};
Bytes restoreBytes;
Bytes quietRestoreBytes;
}  // namespace

void armTerminalRestore(int fd, const termios& modes, std::string_view bytes,
                        std::string_view quietBytes) {
  // Disarmed while the data changes: a signal in the middle then finds nothing to restore, instead
  // of half-written bytes or modes.
  armed.store(false);
  restoreFd = fd;
  restoreModes = modes;
  restoreBytes.set(bytes);
  quietRestoreBytes.set(quietBytes);
  armed.store(true);
}

// A terminal that is not our controlling one (a session of our own) has no
// foreground to be out of.
bool inForeground(int fd) noexcept {
  const pid_t foreground = ::tcgetpgrp(fd);
  return foreground < 0 || foreground == ::getpgrp();
}

void writeFromBackground(int fd, std::string_view bytes) noexcept {
  // With SIGTTOU ignored, a write from the background goes through instead of stopping the
  // process. The earlier action is put back afterwards.
  struct sigaction ignore{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction previous{};
  ::sigaction(SIGTTOU, &ignore, &previous);
  (void)writeAll(fd, bytes, EndingWait);
  ::sigaction(SIGTTOU, &previous, nullptr);
}

void disarmTerminalRestore() noexcept { armed.store(false); }

bool terminalRestoreArmed() noexcept { return armed.load(); }

void restoreTerminalNow() noexcept {
  // The exchange lets a single caller through, even if a second signal interrupts the first.
  if (!armed.exchange(false)) return;
  if (!inForeground(restoreFd)) {
    writeFromBackground(restoreFd, quietRestoreBytes.view());
    return;
  }
  (void)writeAll(restoreFd, restoreBytes.view(), EndingWait);
  ::tcsetattr(restoreFd, TCSANOW, &restoreModes);
}

}  // namespace numeri
