// The device for a real terminal, drawn with ncursesw.
#pragma once

#include <memory>
#include <unistd.h>

#include "device.h"

namespace numeri {

// Takes over the terminal on standard input and output: the 80×25 screen at
// its top-left in the PC colours, without the alternate screen, so that the
// last screen stays in the terminal after the program. Throws FatalError when
// the terminal cannot be driven. KeyByKey leaves the keys typed after the one
// taken in the terminal, for a program started meanwhile (the launcher's menu).
// Another outputFd (the controlling terminal, while standard output records)
// is the device's own from then on, and closed with it.
std::unique_ptr<Device> openTerminalDevice(InputReading reading = InputReading::Ahead,
                                           int outputFd = STDOUT_FILENO);

}  // namespace numeri
