/*
 * Works out one digit of a long division with plain 64-bit division.
 */
#include "digit_step.h"

namespace numeri {

void digitStep(std::int32_t divisor, std::int32_t& remainder, std::int8_t& digit) {
  // Remainder 3 by 7: t = 30, digit 4, new remainder 2.
  const std::int64_t t = std::int64_t{remainder} * 10;
  digit = static_cast<std::int8_t>(t / divisor);
  remainder = static_cast<std::int32_t>(t % divisor);
}

}  // namespace numeri
