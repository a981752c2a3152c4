// ⌈2^64 / p⌉ for each prime p of the table, so that trial division can tell
// whether p divides a number by one multiplication. The loaded table is
// checked to hold exactly the first PrimeCount primes, so these are worked out
// when compiling, from the same sieve.
#pragma once

#include <array>
#include <cstdint>

#include "prime_table.h"

namespace numeri {

namespace detail {

inline constexpr std::int32_t LastTablePrime = 46349;

constexpr std::array<std::uint64_t, PrimeCount> primeReciprocals() {
  std::array<bool, LastTablePrime + 1> composite{};
  std::array<std::uint64_t, PrimeCount> reciprocals{};
  std::size_t i = 0;
  for (std::int32_t n = 2; n <= LastTablePrime; ++n) {
    if (composite[n]) continue;
    reciprocals.at(i++) = UINT64_MAX / static_cast<std::uint64_t>(n) + 1;
    for (std::int64_t multiple = std::int64_t{n} * n; multiple <= LastTablePrime; multiple += n)
      composite[multiple] = true;
  }
  if (i != reciprocals.size()) throw "the sieve and the table disagree";
  return reciprocals;
}

}  // namespace detail

inline constexpr std::array<std::uint64_t, PrimeCount> PrimeReciprocals = detail::primeReciprocals();

// Whether the i-th prime of the table divides m (0 ≤ m): exactly when
// m × ⌈2^64/p⌉, taken modulo 2^64, is below ⌈2^64/p⌉ (Lemire, Kaser and Kurz,
// "Faster remainder by direct computation", 2019).
inline bool tablePrimeDivides(int i, std::int32_t m) {
  const std::uint64_t reciprocal = PrimeReciprocals[static_cast<std::size_t>(i - 1)];
  return static_cast<std::uint64_t>(m) * reciprocal <= reciprocal - 1;
}

}  // namespace numeri
