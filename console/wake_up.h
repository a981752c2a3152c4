// A self-pipe that signal handlers write to: a wait for input polls its read
// end too, so that a signal arriving just before the wait still ends the wait
// at once instead of at the next key.
#pragma once

namespace numeri {

// Opens the pipe (once); until then wakeUp does nothing and wakeUpFd is -1,
// which poll passes over.
void openWakeUpPipe() noexcept;
int wakeUpFd() noexcept;
// Async-signal-safe.
void wakeUp() noexcept;
// Empties the pipe; call it before looking at the flags the handlers set.
void drainWakeUps() noexcept;

}  // namespace numeri
