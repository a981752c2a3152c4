// diffquad: every way of writing a natural number as a difference of two squares.
#pragma once

#include <cstdint>

#include "console.h"
#include "program_basics.h"

namespace numeri {

// The largest n whose largest square searched, ((n + 1) div 2)², fits in 32 bits.
inline constexpr std::int32_t DiffquadMax = 92680;

class Diffquad {
 public:
  static constexpr ProgramInfo Info{
      "diffquad", "Scrive un numero naturale in tutti i modi come differenza di due quadrati."};

  void run(Console& console);

 private:
  void askNumber(Console& console);
  void listExpressions(Console& console);

  std::int32_t n_ = 0;
  std::int16_t count_ = 0;
};

}  // namespace numeri
