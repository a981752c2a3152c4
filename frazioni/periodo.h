// periodo: the decimal expansion of a fraction with its pre-period and its period.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "digit_step.h"
#include "periodo_line.h"
#include "program_basics.h"
#include "one_based_table.h"
#include "program_basics.h"

namespace numeri {

inline constexpr std::int32_t MaxDenominator = 64000;

class Periodo {
 public:
  static constexpr ProgramInfo Info{
      .name = "periodo",
      .summary = "Scrive lo sviluppo decimale di una frazione con antiperiodo e periodo.",
      .lineForm = &PeriodoLine};

  void run(Console& console);

  // The expansion of n/d (0 ≤ n, 1 ≤ d ≤ MaxDenominator): the quotient, the
  // remainder where the period starts (the first met twice) and the length of
  // the pre-period.
  void findPeriod(std::int32_t n, std::int32_t d);
  // After findPeriod: each digit of the pre-period, then each digit of the
  // period (none for a terminating expansion), given to digit in turn.
  template <class Digit>
  void prePeriodDigits(Digit&& digit);
  template <class Digit>
  void periodDigits(Digit&& digit);

  std::int32_t quotient() const { return q_; }
  bool periodic() const { return rep_ != 0; }
  std::int32_t prePeriodLength() const { return prePeriodLength_; }
  // Counted by periodDigits.
  std::int32_t periodLength() const { return periodLength_; }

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
  DigitDivisor divisor_{1};
  // Per remainder 1..64000: 1 while it has not been met in the current
  // expansion. Remainder 0 has no entry and always counts as met.
  OneBasedTable<std::uint8_t, MaxDenominator> remainderFlags_;
};

// The walks go round in locals, the members kept up to date: a member alone
// would be stored and read back at every digit written.
template <class Digit>
void Periodo::prePeriodDigits(Digit&& digit) {
  const DigitDivisor divisor = divisor_;
  std::int32_t r = r0_;
  const std::int32_t length = prePeriodLength_;
  r_ = r;
  for (std::int32_t i = 1; i <= length; ++i) {
    digitStep(divisor, r, digit_);
    r_ = r;
    digit(digit_);
  }
}

template <class Digit>
void Periodo::periodDigits(Digit&& digit) {
  const DigitDivisor divisor = divisor_;
  const std::int32_t rep = rep_;
  std::int32_t r = rep;
  std::int32_t length = 0;
  r_ = r;
  periodLength_ = 0;
  if (rep == 0) return;
  do {
    ++length;
    digitStep(divisor, r, digit_);
    r_ = r;
    periodLength_ = length;
    digit(digit_);
  } while (r != rep);
}

// "" for a denominator periodo takes, else the dialogue's line for it (CP437).
std::string_view periodoDenominatorRefusal(std::optional<std::int32_t> d);

}  // namespace numeri
