#include "split_digits.h"

namespace numeri {

DigitParts splitDigits(std::int32_t n) {
  DigitParts parts{};
  std::int32_t rest = n;
  std::int32_t place = 1000000;
  // Truncating division keeps every part of a negative value at 0 or below.
  for (int i = 0; i < 6; ++i) {
    parts[i] = rest / place;
    rest -= parts[i] * place;
    place /= 10;
  }
  parts[6] = rest;
  return parts;
}

}  // namespace numeri
