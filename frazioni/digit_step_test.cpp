#include "digit_step.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace numeri {
namespace {

struct Step {
  int digit;
  int remainder;
};

TEST(DigitStep, OneSeventhRepeatsAfterSixSteps) {
  const Step expected[] = {{1, 3}, {4, 2}, {2, 6}, {8, 4}, {5, 5}, {7, 1}};
  std::int32_t remainder = 1;
  std::int8_t digit = -1;
  for (const Step& step : expected) {
    digitStep(7, remainder, digit);
    EXPECT_EQ(digit, step.digit);
    EXPECT_EQ(remainder, step.remainder);
  }
}

TEST(DigitStep, SingleSteps) {
  const struct {
    std::int32_t divisor;
    std::int32_t remainder;
    Step after;
  } cases[] = {
      {4, 2, {5, 0}},
      {4, 0, {0, 0}},
      {1, 0, {0, 0}},
      // The largest remainder whose tenfold still fits in 32 bits.
      {214748365, 214748364, {9, 214748355}},
      // Beyond it the step stays exact instead of overflowing.
      {2147483647, 2147483646, {9, 2147483637}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.divisor);
    std::int32_t remainder = c.remainder;
    std::int8_t digit = -1;
    digitStep(c.divisor, remainder, digit);
    EXPECT_EQ(digit, c.after.digit);
    EXPECT_EQ(remainder, c.after.remainder);
  }
}

// The reciprocal must give the division's digit and remainder for every
// remainder below the divisor; the ends and a spread of the range are tried.
TEST(DigitStep, ReciprocalGivesTheDivisionsDigitAndRemainder) {
  const std::int32_t divisors[] = {1, 2, 3, 7, 10, 64, 63949, 64000, 65536,
                                   (1 << 28) - 1, 214748365, 214748364, DigitDivisor::Largest};
  for (const std::int32_t d : divisors) {
    SCOPED_TRACE(d);
    const DigitDivisor divisor(d);
    const std::int64_t stride = std::max<std::int64_t>(1, d / 50000);
    for (std::int64_t r0 = 0; r0 < d; r0 += r0 < 1000 || d - r0 < 1000 ? 1 : stride) {
      const auto r = static_cast<std::int32_t>(r0);
      std::int32_t plainRemainder = r, fastRemainder = r;
      std::int8_t plainDigit = -1, fastDigit = -1;
      digitStep(d, plainRemainder, plainDigit);
      digitStep(divisor, fastRemainder, fastDigit);
      ASSERT_EQ(fastDigit, plainDigit) << "remainder " << r;
      ASSERT_EQ(fastRemainder, plainRemainder) << "remainder " << r;
    }
  }
}

TEST(DigitStep, ReciprocalFollowsALongExpansion) {
  // 1/214748365 step by step: every remainder feeds the next step.
  const DigitDivisor divisor(214748365);
  std::int32_t plainRemainder = 1, fastRemainder = 1;
  std::int8_t plainDigit = 0, fastDigit = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    digitStep(214748365, plainRemainder, plainDigit);
    digitStep(divisor, fastRemainder, fastDigit);
    ASSERT_EQ(fastDigit, plainDigit) << "digit " << i;
    ASSERT_EQ(fastRemainder, plainRemainder) << "digit " << i;
  }
}

// The browser's way to the upper half of a product, against the 128-bit one,
// at the ends of both factors' ranges and at a reciprocal.
TEST(DigitStep, HighProductByHalvesIsTheWideProductsUpperHalf) {
  const std::uint64_t as[] = {0, 1, 0xffffffffu, 0x100000000u, UINT64_MAX, UINT64_MAX / 7 + 1,
                              UINT64_MAX / 214748365 + 1, 0x8000000080000000u};
  const std::uint32_t bs[] = {0, 1, 10, 214748364u * 10u, 0x80000000u, UINT32_MAX};
  for (const std::uint64_t a : as) {
    for (const std::uint32_t b : bs) {
      __extension__ using Wide = unsigned __int128;
      EXPECT_EQ(highProductByHalves(a, b), static_cast<std::uint64_t>((static_cast<Wide>(a) * b) >> 64))
          << a << " × " << b;
    }
  }
}

}  // namespace
}  // namespace numeri
