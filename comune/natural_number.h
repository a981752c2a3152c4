// Reading a natural number up to 2147483647, and the line that refuses
// anything else.
#pragma once

#include <cstdint>
#include <optional>

#include "console.h"

namespace numeri {

inline constexpr std::int32_t LargestNatural = 2147483647;

// The next typed number when it is natural. A word that is not a number, a
// number beyond 2147483647 or a negative one gives nothing, and the rest of
// its line is dropped with it.
std::optional<std::int32_t> readNaturalNumber(Console& console);

// "Deve essere un numero naturale non superiore a <maximum>."
void writeNaturalNumberRule(Console& console, std::int32_t maximum);

}  // namespace numeri
