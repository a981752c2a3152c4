// Words for the answers said aloud, besides those the pictures write too
// (words.h: numbers, lists, counts): powers and digits one by one, appended
// to a UTF-8 text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "words.h"

namespace numeri {

// "alla terza", "al quadrato", "all'ottava": the exponent as the power is read.
void sayPower(std::string& text, std::int32_t exponent);
// Digits with a blank between, so that a voice reads each one ("1 4 2 8 5
// 7", not a number of thousands); more than most are cut with "…".
void sayDigits(std::string& text, std::string_view digits, std::size_t most);

}  // namespace numeri
