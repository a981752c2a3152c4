// Reading a natural number up to 2147483647, and the line that refuses
// anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console.h"

namespace numeri {

inline constexpr std::int32_t LargestNatural = 2147483647;

// Whether a number read is a natural number (up to 2147483647: it was read).
inline bool isNatural(const std::optional<std::int32_t>& number) { return number && *number >= 0; }

// The next typed number when it is natural. A word that is not a number, a
// number beyond 2147483647 or a negative one gives nothing, and the rest of
// its line is dropped with it.
std::optional<std::int32_t> readNaturalNumber(Console& console);

// "Deve essere un numero naturale non superiore a <maximum>."
std::string naturalNumberRule(std::int32_t maximum);
// "" for a natural number, the rule above (up to 2147483647) for anything else.
std::string naturalNumberRefusal(std::optional<std::int32_t> number);
void writeNaturalNumberRule(Console& console, std::int32_t maximum);

}  // namespace numeri
