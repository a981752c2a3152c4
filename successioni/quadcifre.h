// quadcifre: the sequence of the sums of the squares of the digits, up to 1 or 4.
#pragma once

#include <cstdint>

#include "console.h"
#include "program_basics.h"

namespace numeri {

// The sum of the squares of the parts of n; never leaves 32 bits.
std::int32_t squareDigitSum(std::int32_t n);

class Quadcifre {
 public:
  static constexpr ProgramInfo Info{
      "quadcifre", "Segue la successione delle somme dei quadrati delle cifre fino a 1 o a 4."};

  void run(Console& console);

 private:
  void followSequence(Console& console);

  std::int32_t n_ = 0;
};

}  // namespace numeri
