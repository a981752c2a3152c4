// The opening of a pass of the sequence programs: the title on row 1, the
// prompt on row 4, the start value, and the values from row 7 on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"

namespace numeri {

// Clears the screen, writes the title and leaves the cursor at the start of row 4.
void writeHeading(Console& console, std::string_view title);

// The start value typed after the prompt (nothing when the word is not a
// number), then two line ends: the values start on row 7, or on row 6 when the
// value was typed ahead on an earlier line. The rest of the line stays for the
// next pass.
std::optional<std::int32_t> readStartValue(Console& console);

}  // namespace numeri
