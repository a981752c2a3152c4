// The first PrimeCount primes, worked out when compiling by the sieve of
// Eratosthenes: the loaded table is checked against them, and trial division
// asks each one's reciprocal whether it divides a number.
#pragma once

#include <array>
#include <cstdint>

#include "prime_table.h"

namespace numeri {

namespace detail {

inline constexpr std::int32_t LastTablePrime = 46349;

constexpr std::array<std::int32_t, PrimeCount> sievedPrimes() {
  std::array<bool, LastTablePrime + 1> composite{};
  std::array<std::int32_t, PrimeCount> primes{};
  std::size_t i = 0;
  for (std::int32_t n = 2; n <= LastTablePrime; ++n) {
    if (composite[n]) continue;
    primes.at(i++) = n;
    for (std::int64_t multiple = std::int64_t{n} * n; multiple <= LastTablePrime; multiple += n)
      composite[multiple] = true;
  }
  if (i != primes.size()) throw "the sieve and the table disagree";
  return primes;
}

}  // namespace detail

inline constexpr std::array<std::int32_t, PrimeCount> KnownPrimes = detail::sievedPrimes();

// ⌈2^64 / p⌉ for each known prime p.
inline constexpr std::array<std::uint64_t, PrimeCount> PrimeReciprocals = [] {
  std::array<std::uint64_t, PrimeCount> reciprocals{};
  for (std::size_t i = 0; i < reciprocals.size(); ++i)
    reciprocals[i] = UINT64_MAX / static_cast<std::uint64_t>(KnownPrimes[i]) + 1;
  return reciprocals;
}();

// Whether the i-th prime of the table divides m (0 ≤ m): exactly when
// m × ⌈2^64/p⌉, taken modulo 2^64, is below ⌈2^64/p⌉ (Lemire, Kaser and Kurz,
// "Faster remainder by direct computation", 2019).
inline bool tablePrimeDivides(int i, std::int32_t m) {
  const std::uint64_t reciprocal = PrimeReciprocals[static_cast<std::size_t>(i - 1)];
  return static_cast<std::uint64_t>(m) * reciprocal <= reciprocal - 1;
}

}  // namespace numeri
