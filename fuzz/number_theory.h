// Plain, slow arithmetic for the result checks, written apart from the
// programs' own so that a fault in theirs shows as a difference.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace numeri::fuzz {

inline bool isPrime(std::int64_t n) {
  if (n < 2) return false;
  for (std::int64_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

inline std::int64_t greatestCommonDivisor(std::int64_t a, std::int64_t b) {
  while (b != 0) {
    const std::int64_t r = a % b;
    a = b;
    b = r;
  }
  return a < 0 ? -a : a;
}

// The sum of the powers of the decimal digits of n, each digit with the sign
// of n: what the digit-sum programs state. A start of more than 7 digits,
// whose millions part the programs would take whole, gives another sum, so a
// program that took one fails this check.
inline std::int64_t digitPowerSum(std::int64_t n, int power) {
  const std::int64_t sign = n < 0 ? -1 : 1;
  std::int64_t sum = 0;
  for (std::int64_t rest = n * sign; rest != 0; rest /= 10) {
    std::int64_t term = 1;
    for (int k = 0; k < power; ++k) term *= (rest % 10) * sign;
    sum += term;
  }
  return sum;
}

// A word of decimal digits alone whose value is at most 2147483647, read as
// the programs read a number.
inline std::optional<std::int64_t> plainNatural(std::string_view word) {
  if (word.empty() || word.size() > 12) return std::nullopt;
  std::int64_t value = 0;
  for (const char ch : word) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  if (value > 2147483647) return std::nullopt;
  return value;
}

}  // namespace numeri::fuzz
