#include "digit_step.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace numeri
