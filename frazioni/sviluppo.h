// sviluppo: the decimal expansion of a fraction to as many digits as asked,
// by plain long division.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "digit_lanes.h"
#include "digit_step.h"
#include "expansion_answer.h"
#include "program_basics.h"
#include "sviluppo_line.h"

namespace numeri {

// The largest denominator sviluppo accepts, named in its refusal: the bound
// of its 32-bit arithmetic, where ten times a remainder still fits in 32 bits.
// digitStep forms that product in 64 bits and would be exact beyond it.
inline constexpr std::int32_t SviluppoMaxDenominator = 214748365;

class Sviluppo {
 public:
  static constexpr ProgramInfo Info{
      .name = "sviluppo",
      .summary = "Scrive lo sviluppo decimale di una frazione con quante cifre si vuole.",
      .lineForm = &SviluppoLine};

  void run(Console& console);

  // The expansion of n/d (0 ≤ n, 1 ≤ d ≤ SviluppoMaxDenominator) to k digits
  // (none when k ≤ 0): the quotient, then each digit given to digit in turn.
  void setExpansion(std::int32_t n, std::int32_t d, std::int32_t k);
  std::int32_t quotient() const { return n_ / d_; }
  template <class Digit>
  void expansionDigits(Digit&& digit);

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
  ExpansionAnswer answer_;
};

template <class Digit>
void Sviluppo::expansionDigits(Digit&& digit) {
  r_ = n_ % d_;
  const DigitDivisor divisor(d_);
  // The remainder, the digit and the count go round in locals: a member
  // would be stored and read back at every digit written.
  std::int32_t r = r_;
  std::int8_t d = digit_;
  const std::int32_t k = k_;
  // Counted from 0 so that k = 2147483647 ends without the counter overflowing.
  std::int32_t i = 0;
  if (k >= DigitLanes::BlockDigits) {
    // The members are brought up to date after each block: nothing reads
    // them while its digits are given out.
    DigitLanes lanes(divisor);
    for (; k - i >= DigitLanes::BlockDigits; i += DigitLanes::BlockDigits) {
      lanes.workBlock(r);
      for (int j = 0; j < DigitLanes::BlockDigits; ++j) digit(lanes.digit(j));
      r_ = r;
      digit_ = lanes.digit(DigitLanes::BlockDigits - 1);
    }
  }
  for (; i < k; ++i) {
    digitStep(divisor, r, d);
    r_ = r;
    digit_ = d;
    digit(d);
  }
}

// "" for the values sviluppo takes, else the dialogue's line for them (CP437).
std::string_view sviluppoNumeratorRefusal(std::optional<std::int32_t> n);
std::string_view sviluppoDenominatorRefusal(std::optional<std::int32_t> d);
std::string_view sviluppoDigitsRefusal(std::optional<std::int32_t> k);

}  // namespace numeri
