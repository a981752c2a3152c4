// Ways out that come from outside the program. The termination signals
// (SIGTERM, SIGHUP, SIGQUIT, SIGUSR1 ...) end it at its next console
// operation, as the break key does but without its mark, with status 128 + the
// signal; one that does not get there within a couple of seconds is ended at
// once, the terminal restored, and so is one on a terminal whose parent has
// gone. A crash signal restores the terminal, hangs up on the program the
// launcher is running, then takes its previous course.
#pragma once

#include "program_basics.h"

namespace numeri {

void installExitSignals();
// The signal that asked the program to end, 0 when none did.
int terminationSignal() noexcept;

}  // namespace numeri
