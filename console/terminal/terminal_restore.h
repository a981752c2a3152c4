// Giving the terminal back from a signal handler (a crash, or a program that
// does not end in time after SIGTERM): the bytes that reset the terminal and
// the modes it had, prepared beforehand so that the handler only writes them.
#pragma once

#include <string_view>
#include <termios.h>

namespace numeri {

// While armed, restoreTerminalNow writes bytes to fd and sets modes on it.
void armTerminalRestore(int fd, const termios& modes, std::string_view bytes);
void disarmTerminalRestore() noexcept;
// Async-signal-safe; does its work at most once per arming.
void restoreTerminalNow() noexcept;

}  // namespace numeri
