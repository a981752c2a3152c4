// Trial division asks each prime's reciprocal whether it divides: a product
// where the plain way divides.
#include <cstdint>

#include "known_primes.h"
#include "perf_ratio.h"
#include "trial_division.h"

namespace numeri {
namespace {

// Primes all try every entry up to their square root.
constexpr std::int32_t Numbers[] = {2147483647, 2147483629, 2147483587, 2147483579, 2147483563};

const PrimeTable& table() {
  static const PrimeTable primes = [] {
    PrimeTable filled;
    for (int i = 1; i <= PrimeCount; ++i) filled[i] = KnownPrimes[static_cast<std::size_t>(i - 1)];
    return filled;
  }();
  return primes;
}

// The plain way: the remainder of a division by each prime up to the square root.
std::int32_t plainSmallestFactor(std::int32_t n) {
  const std::int32_t lim = roundedSquareRoot(n);
  for (int i = 1; i <= PrimeCount && table()[i] <= lim; ++i)
    if (n % table()[i] == 0) return table()[i];
  return n;
}

}  // namespace
}  // namespace numeri

int main() {
  using namespace numeri;
  return perf::compare({
      {"divideByPrimes: the reciprocals / a division per prime", 1.5,
       [] {
         for (int pass = 0; pass < 20; ++pass)
           for (const std::int32_t n : Numbers)
             perf::keep(divideByPrimes(n, table(), [](std::int32_t, std::int16_t, std::int32_t) {}));
       },
       [] {
         for (int pass = 0; pass < 20; ++pass)
           for (const std::int32_t n : Numbers) perf::keep(plainSmallestFactor(n));
       }},
  });
}
