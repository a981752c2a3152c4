/*
 * Checks the rounded root, the trial division built on it and the reciprocal divisibility test
 * against exact integers. The root is probed where its rounding switches, the division by
 * recording each call of its callback, and the reciprocals by comparison with the remainder
 * operator. The last two tests load a prime table before they divide anything.
 */
#include "trial_division.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "prime_table_fixture.h"

namespace numeri {
namespace {

TEST(RoundedSquareRoot, RoundsToTheNearestIntegerAroundEverySquare) {
  // k for m from k² - k + 1 up to k² + k, k + 1 from k² + k + 1 on.
  const std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  // The last k is the largest root a 32-bit m can have: 46341² - 46341 + 1 = 2147441941 still
  // fits, while 46341² = 2147488281 does not, hence the 64-bit products and the filter below.
  for (std::int64_t k = 1; k <= 46341; ++k) {
    const std::int64_t values[][2] = {
        {k * k - k, k - 1}, {k * k - k + 1, k}, {k * k, k}, {k * k + k, k}, {k * k + k + 1, k + 1}};
    for (const auto& [m, root] : values) {
      if (m <= largest) {
        ASSERT_EQ(roundedSquareRoot(static_cast<std::int32_t>(m)), root) << m;
      }
    }
  }
  EXPECT_EQ(roundedSquareRoot(0), 0);
  EXPECT_EQ(roundedSquareRoot(2147483647), 46341);
}

struct Factor {
  std::int32_t p;
  std::int16_t e;
  std::int32_t rest;
  friend bool operator==(const Factor&, const Factor&) = default;
};

void PrintTo(const Factor& f, std::ostream* out) { *out << f.p << "^" << f.e << " rest " << f.rest; }

TEST(DivideByPrimes, FindsEachPrimePowerAndLeavesTheLastFactor) {
  static PrimeTable primes;
  testing::loadBuiltPrimeTable(primes);
  struct Case {
    std::int32_t n;
    std::vector<Factor> factors;
    std::int32_t left;
  };
  // In 360 the limit is 19; taking 2 three times leaves 45 and limit 7, taking 3 twice leaves 5
  // and limit 2. The 5 is then returned, not reported as a factor.
  const Case cases[] = {
      {0, {}, 0},
      {1, {}, 1},
      {2, {}, 2},
      {4, {{2, 2, 1}}, 1},
      {12, {{2, 2, 3}}, 3},
      {14, {{2, 1, 7}}, 7},
      {360, {{2, 3, 45}, {3, 2, 5}}, 5},
      {1073741824, {{2, 30, 1}}, 1},
      {2147483647, {}, 2147483647},
      // After the 2 the limit drops to 32768, far below the cofactor.
      {2147483578, {{2, 1, 1073741789}}, 1073741789},
      // The limit equals the prime: it is still tried.
      {2147117569, {{46337, 2, 1}}, 1},
      {2095133040,
       {{2, 4, 130945815}, {3, 4, 1616615}, {5, 1, 323323}, {7, 1, 46189}, {11, 1, 4199}, {13, 1, 323},
        {17, 1, 19}},
       19},
  };
  for (const Case& c : cases) {
    std::vector<Factor> found;
    const auto left = divideByPrimes(c.n, primes, [&](std::int32_t p, std::int16_t e, std::int32_t rest) {
      found.push_back({p, e, rest});
    });
    EXPECT_EQ(found, c.factors) << c.n;
    EXPECT_EQ(left, c.left) << c.n;
  }
}

TEST(TablePrimeDivides, AgreesWithTheRemainderForEveryPrimeOfTheTable) {
  static PrimeTable primes;
  testing::loadBuiltPrimeTable(primes);
  const std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  for (int i = 1; i <= PrimeCount; ++i) {
    const std::int64_t p = primes[i];
    // Around 0, around p, around the largest multiple of p, and a spread between.
    std::vector<std::int64_t> values = {0, 1, p - 1, p, p + 1, 2 * p, largest, largest - 1};
    const std::int64_t top = largest / p * p;
    for (const std::int64_t v : {top - p, top - 1, top, top + 1}) values.push_back(v);
    // The values run 7, 22, 67 and so on; in 64 bits the step past largest ends the loop instead
    // of overflowing.
    for (std::int64_t v = 7; v < largest; v = v * 3 + 1) values.push_back(v);
    for (const std::int64_t v : values) {
      if (v < 0 || v > largest) continue;
      const auto m = static_cast<std::int32_t>(v);
      ASSERT_EQ(tablePrimeDivides(i, m), m % p == 0) << m << " by " << p;
    }
  }
}

}  // namespace
}  // namespace numeri
