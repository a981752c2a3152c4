// treenne: the 3n+1 sequence down to 1, stopping before a value would leave 32 bits.
#pragma once

#include <cstdint>

#include "console.h"
#include "program_basics.h"

namespace numeri {

// The largest odd value whose 3n + 1 still fits: 3 · 715827882 + 1 = 2147483647.
inline constexpr std::int32_t TripleLimit = 715827882;

class Treenne {
 public:
  static constexpr ProgramInfo Info{
      "treenne", "Verifica la congettura del 3n+1 seguendo la successione fino a 1."};

  void run(Console& console);

 private:
  // False when an odd value above TripleLimit stopped the sequence.
  bool followSequence(Console& console);
  void stopAtOverflow(Console& console);

  std::int32_t n_ = 0;
};

}  // namespace numeri
