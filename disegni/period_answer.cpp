/*
 * Writes the division as JSON by walking its steps twice, once for the digits and once for the
 * remainders. Both visitors append to the same FactsJson, so each must be done before the next
 * field is opened.
 */
#include "period_answer.h"

#include "facts_json.h"

namespace numeri {

namespace {

// The digits as two strings, the pre-period's and the period's.
class DigitStrings final : public PeriodAnswer::StepVisitor {
 public:
  DigitStrings(FactsJson& facts, std::int32_t prePeriodLength)
      : facts_(facts), prePeriodLength_(prePeriodLength) {
    facts_.openDigits("prePeriod");
  }
  void step(std::int8_t digit, std::int32_t) override {
    // Steps count from 0: with a pre-period of 2, the third step closes the first string and opens
    // "period" before its digit.
    if (steps_++ == prePeriodLength_) startPeriod();
    facts_.digit(digit);
  }
  // After the last step.
  void finish() {
    // Without a period no step has made the switch, so "period" is still written, as an empty
    // string.
    if (!inPeriod_) startPeriod();
    facts_.closeDigits();
  }

 private:
  void startPeriod() {
    facts_.closeDigits().openDigits("period");
    inPeriod_ = true;
  }

  FactsJson& facts_;
  std::int32_t prePeriodLength_;
  std::int32_t steps_ = 0;
  bool inPeriod_ = false;
};

class RemainderList final : public PeriodAnswer::StepVisitor {
 public:
  explicit RemainderList(FactsJson& facts) : facts_(facts) {}
  void step(std::int8_t, std::int32_t remainder) override { facts_.item(remainder); }

 private:
  FactsJson& facts_;
};

}  // namespace

void PeriodAnswer::writeFacts(std::string& out) const {
  FactsJson facts(out, "periodo");
  facts.number("n", fraction_.numerator)
      .number("d", fraction_.denominator)
      .number("quotient", fraction_.quotient);
  DigitStrings digits(facts, prePeriodLength_);
  walkSteps(digits);
  digits.finish();
  facts.openList("remainders");
  RemainderList remainders(facts);
  walkSteps(remainders);
  facts.closeList().close();
}

}  // namespace numeri
