// sviluppo: the decimal expansion of a fraction to as many digits as asked,
// by plain long division.
#pragma once

#include <cstdint>

#include "console.h"
#include "program_basics.h"

namespace numeri {

// The largest denominator sviluppo accepts, named in its refusal: the bound
// of its 32-bit arithmetic, where ten times a remainder still fits in 32 bits.
// digitStep forms that product in 64 bits and would be exact beyond it.
inline constexpr std::int32_t SviluppoMaxDenominator = 214748365;

class Sviluppo {
 public:
  static constexpr ProgramInfo Info{
      "sviluppo", "Scrive lo sviluppo decimale di una frazione con quante cifre si vuole."};

  void run(Console& console);

 private:
  // Reads n, d and k and writes the heading; false, after a line naming the
  // accepted values, when one of them cannot be computed with.
  bool askExpansion(Console& console);
  void writeExpansion(Console& console);

  std::int32_t n_ = 0;
  std::int32_t d_ = 1;
  std::int32_t k_ = 0;
  std::int32_t q_ = 0;
  std::int32_t r_ = 0;
  std::int8_t digit_ = 0;
};

}  // namespace numeri
