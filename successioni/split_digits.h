// The seven parts of a value that the digit-sum sequences square or cube.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace numeri {

// The millions part, taken whole, then the hundred-thousands, ten-thousands,
// thousands, hundreds, tens and units digits. For a negative value every part
// is the negative of the matching part of its absolute value.
using DigitParts = std::array<std::int32_t, 7>;

DigitParts splitDigits(std::int32_t n);

// What the two digit-sum programs share on the screen: the prompt and the
// field of every value.
inline constexpr std::string_view DigitsPrompt = "Da che numero iniziamo? (max 7 cifre) ";
inline constexpr int DigitsFieldWidth = 8;

// The largest start value of the prompt's 7 digits. Above it the millions part
// has more than one digit and the sum would be false (12345678 would give
// 12² + 3² + … = 343, not 204), so both programs refuse it.
inline constexpr std::int32_t SevenDigitsMax = 9999999;

}  // namespace numeri
