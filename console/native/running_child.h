// The program the launcher is running on the terminal it lent, so that a
// signal handler can pass an ending on to it.
#pragma once

#include <sys/types.h>

namespace numeri {

void setRunningChild(pid_t child) noexcept;  // 0: none
pid_t runningChild() noexcept;                // async-signal-safe

}  // namespace numeri
