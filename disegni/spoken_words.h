// Words for the answers said aloud: numbers, powers, digits one by one,
// lists and counts, appended to a UTF-8 text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace numeri {

void sayNumber(std::string& text, std::int64_t value);
// "alla terza", "al quadrato", "all'ottava": the exponent as the power is read.
void sayPower(std::string& text, std::int32_t exponent);
// Digits with a blank between, so that a voice reads each one ("1 4 2 8 5
// 7", not a number of thousands); more than most are cut with "…".
void sayDigits(std::string& text, std::string_view digits, std::size_t most);
// "1, 2, 3 e 6".
void sayList(std::string& text, std::span<const std::int32_t> values);
// "1 cifra", "48 cifre".
void sayCount(std::string& text, std::int64_t count, std::string_view one, std::string_view many);

}  // namespace numeri
