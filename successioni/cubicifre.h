// cubicifre: the sequence of the sums of the cubes of the digits, up to a stop value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "cycle_answer.h"
#include "cubicifre_line.h"
#include "program_basics.h"

namespace numeri {

// One value of each cycle the sequence can end in, in the order they are tested.
inline constexpr std::array<std::int32_t, 9> CubeStopValues{1, 55, 153, 136, 160, 371, 370, 407, 919};

// The sum of the cubes of the parts of n, each cube (p·p)·p. Stays in 32 bits
// for -1290999999 <= n <= 1290999999.
std::int32_t cubeDigitSum(std::int32_t n);

bool isCubeStopValue(std::int32_t n);

// Gives value the start n (1 ≤ n ≤ 9999999) and each sum after it, up to
// a stop value. The start is not tested: a stop value given at the start is
// followed once around its cycle.
template <class Value>
void followCubeSequence(std::int32_t n, Value&& value) {
  value(n);
  do {
    n = cubeDigitSum(n);
    value(n);
  } while (!isCubeStopValue(n));
}

// "" for a start cubicifre takes, else the dialogue's line (CP437).
std::string_view cubicifreRefusal(std::optional<std::int32_t> start);

class Cubicifre {
 public:
  static constexpr ProgramInfo Info{
      .name = "cubicifre",
      .summary = "Segue la successione delle somme dei cubi delle cifre fino al suo ciclo.",
      .lineForm = &CubicifreLine};

  void run(Console& console);

 private:
  void followSequence(Console& console);

  std::int32_t n_ = 0;
  CycleAnswer answer_{Info.name};
};

}  // namespace numeri
