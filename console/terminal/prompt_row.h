// Where the shell's prompt goes once a program has ended on a terminal: on the
// row after everything the last screen shows, and not above the cursor's line.
#pragma once

#include "screen.h"

namespace numeri {

// 1..26; 26 means below the screen.
int promptRow(const Screen& screen);

}  // namespace numeri
