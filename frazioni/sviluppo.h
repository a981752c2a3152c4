// sviluppo: the decimal expansion of a fraction to as many digits as asked,
// by plain long division.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "digit_blocks.h"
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
  // (none when k ≤ 0): the quotient, then the digits given to digits in
  // order, in spans of a block at most (workDigits).
  void setExpansion(std::int32_t n, std::int32_t d, std::int32_t k);
  std::int32_t quotient() const { return n_ / d_; }
  template <class Digits>
  void expansionDigits(Digits&& digits) {
    std::int32_t r = n_ % d_;
    workDigits(d_, r, k_, digits);
  }

 private:
  // Reads n, d and k and writes the heading; false, after a line naming the
  // accepted values, when one of them cannot be computed with.
  bool askExpansion(Console& console);
  void writeExpansion(Console& console);

  std::int32_t n_ = 0;
  std::int32_t d_ = 1;
  std::int32_t k_ = 0;
  std::int32_t q_ = 0;
  ExpansionAnswer answer_;
};

// "" for the values sviluppo takes, else the dialogue's line for them (CP437).
std::string_view sviluppoNumeratorRefusal(std::optional<std::int32_t> n);
std::string_view sviluppoDenominatorRefusal(std::optional<std::int32_t> d);
std::string_view sviluppoDigitsRefusal(std::optional<std::int32_t> k);

}  // namespace numeri
