// The few terminfo strings the terminal device writes itself, read from the
// terminal ncurses has set up.
#pragma once

#include <string>

namespace numeri {

// Whether terminfo knows the terminal TERM names; asked before ncurses
// starts, as a newterm that fails does not free what it had made.
bool terminalTypeKnown(int fd);
// The bytes to send for a capability (padding done), empty when the
// terminal has none.
std::string capability(const char* name);
bool hasCapability(const char* name);
// Empties the capability in ncurses' own copy, so that ncurses sends nothing for it.
void blankCapability(const char* name);
// The sequence that moves the cursor to a row and column counted from 0.
std::string cursorTo(int row, int column);

// The terminal's own cursor shape, where it has shapes (Ss).
inline constexpr const char* CursorDefaultShape = "\x1b[0 q";

// The user's colours, attributes and cursor (shape too) back.
std::string resetBytes();

// What gives the terminal back from wherever a program stopped drawing: a
// sequence cut short ended, then resetBytes and, where the process may
// still draw (not from the background), the cursor on a new line below the
// PC screen.
struct LeavingBytes {
  std::string whole;
  std::string quiet;  // draws nothing and moves nothing
};
LeavingBytes leavingBytes();
// The same for the terminal TERM names on fd, read before any ncurses
// screen exists; empty when terminfo does not know it.
LeavingBytes leavingBytesOf(int fd);

}  // namespace numeri
