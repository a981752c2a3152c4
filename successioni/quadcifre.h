// quadcifre: the sequence of the sums of the squares of the digits, up to 1 or 4.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "cycle_answer.h"
#include "quadcifre_line.h"
#include "program_basics.h"

namespace numeri {

// The sum of the squares of the parts of n; never leaves 32 bits.
std::int32_t squareDigitSum(std::int32_t n);

// Gives value the start n (not 0) and each sum after it, up to 1 or 4.
template <class Value>
void followSquareSequence(std::int32_t n, Value&& value) {
  value(n);
  while (n != 1 && n != 4) {
    n = squareDigitSum(n);
    value(n);
  }
}

// "" for a start quadcifre takes, else the dialogue's line (CP437).
std::string_view quadcifreRefusal(std::optional<std::int32_t> start);

class Quadcifre {
 public:
  static constexpr ProgramInfo Info{
      .name = "quadcifre",
      .summary = "Segue la successione delle somme dei quadrati delle cifre fino a 1 o a 4.",
      .lineForm = &QuadcifreLine};

  void run(Console& console);

 private:
  void followSequence(Console& console);

  std::int32_t n_ = 0;
  CycleAnswer answer_{Info.name};
};

}  // namespace numeri
