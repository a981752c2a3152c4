// treenne: the 3n+1 sequence down to 1, stopping before a value would leave 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "program_basics.h"
#include "three_n_answer.h"
#include "treenne_line.h"

namespace numeri {

// The largest odd value whose 3n + 1 still fits: 3 · 715827882 + 1 = 2147483647.
inline constexpr std::int32_t TripleLimit = 715827882;

// Gives value the start n and each value after it down to 1 (a start of 1 or
// less is the whole sequence); false when an odd value above TripleLimit
// stopped it, the last value given.
template <class Value>
bool followThreeNSequence(std::int32_t n, Value&& value) {
  value(n);
  while (n > 1) {
    if (n % 2 == 0) {
      n /= 2;
    } else if (n > TripleLimit) {
      return false;
    } else {
      n = 3 * n + 1;
    }
    value(n);
  }
  return true;
}

// "" for a start treenne takes, else the dialogue's line (CP437).
std::string_view treenneRefusal(std::optional<std::int32_t> start);

// Written when the next value would leave 32 bits.
inline constexpr std::string_view OverflowSentence = "Si supera MaxLongInt";

class Treenne {
 public:
  static constexpr ProgramInfo Info{
      .name = "treenne",
      .summary = "Verifica la congettura del 3n+1 seguendo la successione fino a 1.",
      .lineForm = &TreenneLine};

  void run(Console& console);

 private:
  // False when an odd value above TripleLimit stopped the sequence.
  bool followSequence(Console& console);
  void stopAtOverflow(Console& console);

  std::int32_t n_ = 0;
  ThreeNAnswer answer_;
};

}  // namespace numeri
