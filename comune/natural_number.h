// Reading a natural number up to 2147483647, and the line that refuses
// anything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"

namespace numeri {

inline constexpr std::int32_t LargestNatural = 2147483647;

// Whether a number read is a natural number (up to 2147483647: it was read).
inline bool isNatural(const std::optional<std::int32_t>& number) { return number && *number >= 0; }

// The next typed number when it is natural. A word that is not a number, a
// number beyond 2147483647 or a negative one gives nothing, and the rest of
// its line is dropped with it.
std::optional<std::int32_t> readNaturalNumber(Console& console);

// The line that refuses anything else.
inline constexpr std::string_view NaturalNumberRule =
    "Deve essere un numero naturale non superiore a 2147483647.";

// "" for a natural number, NaturalNumberRule for anything else.
std::string_view naturalNumberRefusal(std::optional<std::int32_t> number);

}  // namespace numeri
