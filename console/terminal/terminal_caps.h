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

}  // namespace numeri
