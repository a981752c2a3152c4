// The signals about the terminal itself. Their handlers only take note; the
// device acts on them at its next call.
#pragma once

namespace numeri {

struct TerminalEvents {
  bool resized = false;     // SIGWINCH
  bool suspended = false;   // SIGTSTP: the device is to stop the process
  bool continued = false;   // SIGCONT: stopped from outside, now going on
};

void installTerminalSignals();
void removeTerminalSignals();
// The events noted since the last call.
TerminalEvents takeTerminalEvents() noexcept;
// Stops the process (and its job) as Ctrl-Z would; returns once continued.
void stopProcess();

}  // namespace numeri
