#include "terminal_device.h"

#include <unistd.h>

#include "headless_device.h"

namespace numeri {

// Placeholder until the ncursesw device lands: behaves as in a pipe.
std::unique_ptr<Device> openTerminalDevice() {
  return std::make_unique<HeadlessDevice>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace numeri
