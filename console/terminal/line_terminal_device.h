// The terminal's accessible mode: the dialogue as lines, as in a pipe, while
// the keys still come from the terminal one by one (crivello's, indovina's and
// the repeat question's single keys too). Nothing addresses the cursor, so a
// terminal screen reader (Orca in a terminal, speakup, brltty) reads the
// dialogue in order.
#pragma once

#include <memory>
#include <unistd.h>

#include "device.h"

namespace numeri {

// Set to anything but "" or "0": every program, and the programs the launcher
// starts, talk in lines. The option --accessibile sets it.
inline constexpr const char* AccessibleVariable = "NUMERI_ACCESSIBILE";
bool accessibleModeAsked();

// Takes the terminal on standard input; the lines go to outputFd (standard
// output, or the controlling terminal while standard output records), which
// is the device's own when it is another. Throws FatalError when standard
// input is no terminal it can set.
std::unique_ptr<Device> openLineTerminalDevice(InputReading reading = InputReading::Ahead,
                                               int outputFd = STDOUT_FILENO);

}  // namespace numeri
