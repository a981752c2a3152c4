// Number input and output on top of the console's typed lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"

namespace numeri {

// Only this many characters of a longer typed word are converted.
inline constexpr std::size_t NumberWordLimit = 32;

// The next word of the typed input as a number: blanks, tabs and line ends are
// passed over, and a new line is read whenever the current one is used up.
// Its first NumberWordLimit characters are converted; what follows the word
// stays for the next read. Nothing when the word is not a number.
std::optional<std::int32_t> readNumber(Console& console);

// Drops what is left of the current input line.
void discardLine(Console& console);

// writeNumber for any value and width.
void writeNumberInField(Console& console, std::int32_t value, int width);

// The value in decimal, right-aligned in width columns (0: no padding); a
// longer number is written whole.
inline void writeNumber(Console& console, std::int32_t value, int width = 0) {
  // One digit, as the long expansions write them millions of times.
  if (value >= 0 && value <= 9 && width <= 1) {
    const char digit = static_cast<char>('0' + value);
    console.writeText(std::string_view(&digit, 1));
    return;
  }
  writeNumberInField(console, value, width);
}

// writeNumber without padding, then text, in one run: a list writes a number
// and its separator thousands of times.
void writeNumberAndText(Console& console, std::int32_t value, std::string_view text);

// A whole word as a number: optional sign, then decimal digits up to
// 2147483647 or "$" and hex digits fitting 32 bits taken as the bits; the sign
// applies last.
std::optional<std::int32_t> parseNumber(std::string_view word);

}  // namespace numeri
