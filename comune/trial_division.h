// Trial division by the primes of the table, shared by the factorizing
// programs; each of them keeps its own output.
#pragma once

#include <cassert>
#include <cstdint>

#include "known_primes.h"
#include "prime_table.h"
#include "rounded_square_root.h"

namespace numeri {

// From the i-th prime of the table on, the index of the first that divides m
// or exceeds lim. "Divides" is asked of the prime's reciprocal: a
// multiplication, not a division.
int nextPrimeToTry(const PrimeTable& primes, int i, std::int32_t m, std::int32_t lim);

// Divides n (0 ≤ n) by the primes of the table in increasing order while the
// prime does not exceed the rounded square root of what is left, recomputed
// after every division. For each prime factor p found, found(p, e, rest) is
// called with its exponent e and what is left after dividing by p^e. Returns
// what is left at the end: 1, a prime factor above the last limit, or 0 for 0.
template <class Found>
std::int32_t divideByPrimes(std::int32_t n, const PrimeTable& primes, Found&& found) {
  assert(n >= 0);
  std::int32_t m = n;
  std::int16_t i = 1;
  std::int32_t p = primes[1];
  std::int32_t lim = roundedSquareRoot(m);
  // The limit never passes 46341 and the last entry is 46349, so i stays in the table.
  for (;;) {
    i = static_cast<std::int16_t>(nextPrimeToTry(primes, i, m, lim));
    p = primes[i];
    if (p > lim) return m;
    std::int16_t e = 0;
    while (tablePrimeDivides(i, m)) {
      ++e;
      m /= p;
      lim = roundedSquareRoot(m);
    }
    found(p, e, m);
  }
}

}  // namespace numeri
