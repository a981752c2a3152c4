#include "terminal_restore.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <unistd.h>

namespace numeri {

namespace {
std::atomic<bool> armed{false};
int restoreFd = -1;
termios restoreModes{};
std::array<char, 256> restoreBytes{};
std::size_t restoreLength = 0;
}  // namespace

void armTerminalRestore(int fd, const termios& modes, std::string_view bytes) {
  armed.store(false);
  restoreFd = fd;
  restoreModes = modes;
  restoreLength = std::min(bytes.size(), restoreBytes.size());
  std::copy_n(bytes.data(), restoreLength, restoreBytes.data());
  armed.store(true);
}

void disarmTerminalRestore() noexcept { armed.store(false); }

void restoreTerminalNow() noexcept {
  if (!armed.exchange(false)) return;
  std::size_t done = 0;
  while (done < restoreLength) {
    const ssize_t wrote = ::write(restoreFd, restoreBytes.data() + done, restoreLength - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  ::tcsetattr(restoreFd, TCSANOW, &restoreModes);
}

}  // namespace numeri
