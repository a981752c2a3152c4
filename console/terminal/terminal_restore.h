// Giving the terminal back from a signal handler (a crash, or a program that
// does not end in time after SIGTERM): the bytes that reset the terminal and
// the modes it had, prepared beforehand so that the handler only writes them.
#pragma once

#include <string_view>
#include <termios.h>

namespace numeri {

// While armed, restoreTerminalNow writes bytes to fd and sets modes on it.
// A process no longer in the terminal's foreground (its launcher is gone and
// the shell has the terminal back) writes only quietBytes, which must not
// move the cursor or draw, and leaves the modes to the shell.
void armTerminalRestore(int fd, const termios& modes, std::string_view bytes,
                        std::string_view quietBytes);
void disarmTerminalRestore() noexcept;
// Whether a terminal is in use and armed; async-signal-safe.
bool terminalRestoreArmed() noexcept;
// Async-signal-safe; does its work at most once per arming.
void restoreTerminalNow() noexcept;
// Whether this process is in the foreground of the terminal on fd.
bool inForeground(int fd) noexcept;
// Writes bytes even from the background, where the terminal may otherwise
// stop a writer (TOSTOP); async-signal-safe.
void writeFromBackground(int fd, std::string_view bytes) noexcept;

}  // namespace numeri
