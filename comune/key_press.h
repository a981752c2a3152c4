// Waiting for a key when only the press matters, not which key it was.
#pragma once

#include "console.h"

namespace numeri {

// Takes one key press: a key without a character comes as 0 and its scan code,
// and both are taken, so that it counts as one press like any other key.
void waitForKeyPress(Console& console);

}  // namespace numeri
