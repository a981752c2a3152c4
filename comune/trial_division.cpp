#include "trial_division.h"

#include <cmath>

namespace numeri {

std::int32_t roundedSquareRoot(std::int32_t m) {
  assert(m >= 0);
  // Exact enough in double for every 32-bit m, and no m lies halfway.
  return static_cast<std::int32_t>(std::lround(std::sqrt(static_cast<double>(m))));
}

int nextPrimeToTry(const PrimeTable& primes, int i, std::int32_t m, std::int32_t lim) {
  while (primes[i] <= lim && !tablePrimeDivides(i, m)) ++i;
  return i;
}

}  // namespace numeri
