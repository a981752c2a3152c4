/*
 * Compares splitDigits with a table of expected parts: the first part holds everything above the
 * six lowest digits, missing digits are 0, and a negative number gives parts that are negative or
 * zero.
 */
#include "split_digits.h"

#include <gtest/gtest.h>

#include <limits>

namespace numeri {
namespace {

TEST(SplitDigits, PartsOfValues) {
  struct Case {
    std::int32_t n;
    DigitParts parts;
  };
  const Case cases[] = {
      {1234567, {1, 2, 3, 4, 5, 6, 7}},
      {12345678, {12, 3, 4, 5, 6, 7, 8}},
      {2147483647, {2147, 4, 8, 3, 6, 4, 7}},
      {-1234567, {-1, -2, -3, -4, -5, -6, -7}},
      {0, {0, 0, 0, 0, 0, 0, 0}},
      {907, {0, 0, 0, 0, 9, 0, 7}},
      {std::numeric_limits<std::int32_t>::min(), {-2147, -4, -8, -3, -6, -4, -8}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitDigits(c.n), c.parts) << c.n;
}

}  // namespace
}  // namespace numeri
