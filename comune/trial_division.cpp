/*
 * Scans the prime table without an index check, relying on lim to end it.
 */
#include "trial_division.h"

namespace numeri {

int nextPrimeToTry(const PrimeTable& primes, int i, std::int32_t m, std::int32_t lim) {
  while (primes[i] <= lim && !tablePrimeDivides(i, m)) ++i;
  return i;
}

}  // namespace numeri
