// The pieces of the Italian texts of the answers, written and said:
// numbers, powers, factorizations, lists and counts, appended to a UTF-8
// text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace numeri {

void appendNumber(std::string& text, std::int64_t value);
// base, then exponent in superscript digits (none below 2): "2³".
void appendPower(std::string& text, std::int64_t base, std::int64_t exponent);
// "2³ · 3² · 5"; "1" for no factor.
void appendFactorization(std::string& text, std::span<const std::int32_t> primes,
                         std::span<const std::int32_t> exponents);
// "1, 3, 2 e 6".
void appendList(std::string& text, std::span<const std::int32_t> values);
// "1 passo", "111 passi".
void appendCount(std::string& text, std::int64_t count, std::string_view one, std::string_view many);

}  // namespace numeri
