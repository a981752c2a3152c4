// The waits both terminal devices make, for a key or for a file. Before each
// look the wake-ups are emptied, so that a signal after the look still wakes
// the wait; then `look` lets the device handle its events and draw, and says
// whether keys may be taken now (not while the window is too small); `bound`
// shortens each wait (to the end of a notice, say).
#pragma once

#include <algorithm>
#include <cstdint>

#include "break_key.h"
#include "device.h"
#include "terminal_clock.h"
#include "terminal_input.h"
#include "wake_up.h"

namespace numeri {

template <typename Look, typename Bound>
KeyEvent waitForKey(TerminalInput& input, int timeoutMs, Look look, Bound bound) {
  const std::int64_t start = nanosecondsNow();
  for (;;) {
    drainWakeUps();
    const bool taking = look();
    if (breakRequested()) return {KeyStatus::NotYet, {}};
    if (taking && input.hasKey()) return {KeyStatus::Ready, input.takeKey()};
    if (input.ended()) return {KeyStatus::Ended, {}};
    int wait = WaitForever;
    if (timeoutMs != WaitForever) {
      const std::int64_t spent = (nanosecondsNow() - start) / 1'000'000;
      wait = static_cast<int>(std::max<std::int64_t>(timeoutMs - spent, 0));
      if (wait == 0 && !input.midSequence()) return {KeyStatus::NotYet, {}};
    }
    input.read(bound(wait));
  }
}

// Whether fd has something to read: false once a break comes or the
// terminal is gone.
template <typename Look, typename Bound>
bool waitForFile(TerminalInput& input, int fd, Look look, Bound bound) {
  for (;;) {
    drainWakeUps();
    look();
    if (breakRequested() || input.ended()) return false;
    if (input.read(bound(WaitForever), fd)) return true;
  }
}

}  // namespace numeri
