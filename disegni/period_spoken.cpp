/*
 * Writes the fraction to be read aloud: the quotient, the first digits of each part, then how long
 * the parts are. One walk of the steps fills two fixed buffers, and the lengths come from the
 * answer itself, so cutting the digits does not change them.
 */
#include <array>

#include "period_answer.h"
#include "spoken_words.h"

namespace numeri {

namespace {

constexpr std::size_t MostDigitsSaid = 24;

// The first digits of the pre-period and of the period.
class FirstDigits final : public PeriodAnswer::StepVisitor {
 public:
  explicit FirstDigits(std::int32_t prePeriodLength) : prePeriodLength_(prePeriodLength) {}
  void step(std::int8_t digit, std::int32_t) override {
    // The count goes up at every step, also when the digit is dropped, so a long pre-period cannot
    // spill into the period.
    Digits& part = steps_++ < prePeriodLength_ ? prePeriod : period;
    if (part.length < part.chars.size()) part.chars[part.length++] = static_cast<char>('0' + digit);
  }

  struct Digits {
    std::array<char, MostDigitsSaid + 1> chars{};  // one more, for the cut to show
    std::size_t length = 0;
    std::string_view text() const { return {chars.data(), length}; }
  };
  Digits prePeriod;
  Digits period;

 private:
  std::int32_t prePeriodLength_;
  std::int32_t steps_ = 0;
};

}  // namespace

// "1 fratto 12 = 0 virgola 0 8, periodo 3", then the lengths.
void PeriodAnswer::writeSpoken(std::string& out) const {
  FirstDigits digits(prePeriodLength_);
  walkSteps(digits);
  appendNumber(out, fraction_.numerator);
  out += " fratto ";
  appendNumber(out, fraction_.denominator);
  out += " = ";
  appendNumber(out, fraction_.quotient);
  // An exact division ends after its quotient, with no second line.
  if (prePeriodLength_ == 0 && periodLength_ == 0) return;
  out += " virgola";
  if (prePeriodLength_ > 0) {
    out += ' ';
    sayDigits(out, digits.prePeriod.text(), MostDigitsSaid);
  }
  if (periodLength_ > 0) {
    out += ", periodo ";
    sayDigits(out, digits.period.text(), MostDigitsSaid);
  }
  out += "\n";
  // The second line has three forms: 1/4 takes "Antiperiodo di" and ", senza periodo", 1/12 names
  // both lengths, and 1/7 starts at "Periodo di".
  if (prePeriodLength_ > 0) {
    out += "Antiperiodo di ";
    appendCount(out, prePeriodLength_, "cifra", "cifre");
    out += periodLength_ > 0 ? ", periodo di " : ", senza periodo";
  } else {
    out += "Periodo di ";
  }
  if (periodLength_ > 0) appendCount(out, periodLength_, "cifra", "cifre");
  // The longer part decides: 24 digits end with a full stop, 25 in either part send the listener
  // to the text.
  const auto longest = static_cast<std::size_t>(std::max(prePeriodLength_, periodLength_));
  out += longest > MostDigitsSaid ? "; le cifre sono nel testo." : ".";
}

}  // namespace numeri
