/*
 * Waits on fd without limit; a signal that interrupts poll gives false.
 */
#include "device.h"

#include <poll.h>

namespace numeri {

bool Device::waitForFile(const Screen&, int fd) {
  pollfd file{fd, POLLIN, 0};
  return ::poll(&file, 1, WaitForever) > 0;
}

}  // namespace numeri
