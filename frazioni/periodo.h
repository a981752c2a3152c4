// periodo: the decimal expansion of a fraction with its pre-period and its period.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "digit_blocks.h"
#include "digit_step.h"
#include "one_based_table.h"
#include "period_answer.h"
#include "periodo_line.h"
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
  // remainder where the period starts (the first met twice) and the lengths
  // of the pre-period and of the period.
  void findPeriod(std::int32_t n, std::int32_t d);
  // After findPeriod: the digits of the pre-period, then those of the period
  // (none for a terminating expansion), given to digits in order, in spans of
  // a block at most (workDigits).
  template <class Digits>
  void prePeriodDigits(Digits&& digits) {
    std::int32_t r = r0_;
    workDigits(d_, r, prePeriodLength_, digits);
  }
  template <class Digits>
  void periodDigits(Digits&& digits) {
    std::int32_t r = rep_;
    workDigits(d_, r, periodLength_, digits);
  }
  // The same walks a step at a time, each step given to step as its digit and
  // the remainder it came from.
  template <class Step>
  void prePeriodSteps(Step&& step) const {
    walkSteps(r0_, prePeriodLength_, step);
  }
  template <class Step>
  void periodSteps(Step&& step) const {
    walkSteps(rep_, periodLength_, step);
  }

  // The length of the period of 1/d (1 ≤ d ≤ MaxDenominator; 0 when the
  // expansion ends), by the dialogue's own findPeriod.
  std::int32_t reciprocalPeriodLength(std::int32_t d);

  std::int32_t numerator() const { return n_; }
  std::int32_t denominator() const { return d_; }
  std::int32_t quotient() const { return q_; }
  bool periodic() const { return rep_ != 0; }
  std::int32_t prePeriodLength() const { return prePeriodLength_; }
  std::int32_t periodLength() const { return periodLength_; }

 private:
  template <class Step>
  void walkSteps(std::int32_t r, std::int32_t count, Step& step) const {
    const DigitDivisor divisor(d_);
    for (std::int32_t i = 0; i < count; ++i) {
      const std::int32_t from = r;
      std::int8_t digit = 0;
      digitStep(divisor, r, digit);
      step(digit, from);
    }
  }
  void askFraction(Console& console);
  void resetRemainderFlags();
  void writePeriod(Console& console);

  std::int32_t n_ = 0;
  std::int32_t d_ = 1;
  std::int32_t q_ = 0;
  std::int32_t r0_ = 0;
  std::int32_t rep_ = 0;  // where the period starts; 0 for a terminating expansion
  std::int32_t prePeriodLength_ = 0;
  std::int32_t periodLength_ = 0;
  // Per remainder 1..64000: 1 while it has not been met in the current
  // expansion. Remainder 0 has no entry and always counts as met.
  OneBasedTable<std::uint8_t, MaxDenominator> remainderFlags_;
};

// The answer for the fraction a Periodo worked out last, after its digits
// were written: its steps are walked again by the Periodo's own walks.
class PeriodoAnswer final : public PeriodAnswer {
 public:
  explicit PeriodoAnswer(Periodo& periodo)
      : PeriodAnswer({periodo.numerator(), periodo.denominator(), periodo.quotient()},
                     periodo.prePeriodLength(), periodo.periodLength()),
        periodo_(periodo) {}

  void walkSteps(StepVisitor& visitor) const override {
    const auto step = [&visitor](std::int8_t digit, std::int32_t remainder) {
      visitor.step(digit, remainder);
    };
    periodo_.prePeriodSteps(step);
    periodo_.periodSteps(step);
  }

 private:
  Periodo& periodo_;
};

// "" for a denominator periodo takes, else the dialogue's line for it (CP437).
std::string_view periodoDenominatorRefusal(std::optional<std::int32_t> d);

}  // namespace numeri
