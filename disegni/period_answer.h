// periodo's answer: the fraction, its integer part, and every step of the
// long division after the comma: each digit with the remainder it came from
// (the digit is ten times that remainder divided by the denominator). The
// first steps make the pre-period, the others the period, after which the
// remainder is back where the period started. The program walks the steps
// again when they are asked for, with the procedures that wrote them.
#pragma once

#include <cstdint>

#include "answer.h"

namespace numeri {

class PeriodAnswer : public Answer {
 public:
  struct Fraction {
    std::int32_t numerator;
    std::int32_t denominator;
    std::int32_t quotient;
  };
  class StepVisitor {
   public:
    virtual void step(std::int8_t digit, std::int32_t remainder) = 0;

   protected:
    ~StepVisitor() = default;
  };

  PeriodAnswer(Fraction fraction, std::int32_t prePeriodLength, std::int32_t periodLength)
      : fraction_(fraction), prePeriodLength_(prePeriodLength), periodLength_(periodLength) {}

  const Fraction& fraction() const { return fraction_; }
  std::int32_t prePeriodLength() const { return prePeriodLength_; }
  std::int32_t periodLength() const { return periodLength_; }
  // Gives visitor each step in turn, the pre-period's first.
  virtual void walkSteps(StepVisitor& visitor) const = 0;

  void writeFacts(std::string& out) const final;
  void writePicture(std::string& out) const final;
  void writeTable(std::string& out) const final;
  void writeSpoken(std::string& out) const final;

 protected:
  ~PeriodAnswer() override = default;

 private:
  Fraction fraction_;
  std::int32_t prePeriodLength_;
  std::int32_t periodLength_;
};

}  // namespace numeri
