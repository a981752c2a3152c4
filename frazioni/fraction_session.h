// The opening and the farewell that periodo and sviluppo share.
#pragma once

#include <string_view>

#include "console.h"

namespace numeri {

// Bright white on black, the credits screen with the given title and
// "Premi un tasto", then a cleared screen once a key is waiting. The key is not
// taken: it becomes the first key of the first input line.
void openWithCredits(Console& console, std::string_view title);

void writeFarewell(Console& console);

}  // namespace numeri
