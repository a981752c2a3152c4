// periodo: the decimal expansion of a fraction with its pre-period and its period.
#pragma once

#include <cstdint>

#include "console.h"
#include "one_based_table.h"
#include "program_basics.h"

namespace numeri {

inline constexpr std::int32_t MaxDenominator = 64000;

class Periodo {
 public:
  static constexpr ProgramInfo Info{
      "periodo", "Scrive lo sviluppo decimale di una frazione con antiperiodo e periodo."};

  void run(Console& console);

 private:
  void askFraction(Console& console);
  void resetRemainderFlags();
  void writePeriod(Console& console);

  std::int32_t n_ = 0;
  std::int32_t d_ = 1;
  std::int32_t q_ = 0;
  std::int32_t r0_ = 0;
  std::int32_t r_ = 0;
  std::int32_t rep_ = 0;  // where the period starts; 0 for a terminating expansion
  std::int32_t prePeriodLength_ = 0;
  std::int32_t periodLength_ = 0;
  std::int8_t digit_ = 0;
  // Per remainder 1..64000: 1 while it has not been met in the current
  // expansion. Remainder 0 has no entry and always counts as met.
  OneBasedTable<std::uint8_t, MaxDenominator> remainderFlags_;
};

}  // namespace numeri
