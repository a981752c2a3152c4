// The device for a real terminal, drawn with ncursesw.
#pragma once

#include <memory>

#include "device.h"

namespace numeri {

// Takes over the terminal on standard input and output. Throws FatalError when
// the terminal cannot be driven.
std::unique_ptr<Device> openTerminalDevice();

}  // namespace numeri
