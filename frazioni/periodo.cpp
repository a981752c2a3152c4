/*
 * Asks for a fraction, finds where its decimal digits begin to repeat, and writes it with the
 * period in brackets. findPeriod walks the remainders of the long division and leaves the quotient
 * and both lengths in the object. writePeriod and the answer given to the console read them from
 * there, so findPeriod has to run first.
 */
#include "periodo.h"

#include <string_view>

#include "ask_ancora.h"
#include "digit_run.h"
#include "fraction_session.h"
#include "natural_number.h"
#include "text_io.h"

namespace numeri {

void Periodo::run(Console& console) {
  openWithCredits(console, "PERIODO E ANTIPERIODO DI UNA FRAZIONE");
  do {
    console.writeLine();
    console.writeLine();
    writePeriod(console);
  } while (!askAncora(console, AnswerBesideNoBlankRowEnterGoesOn));
  writeFarewell(console);
}

void Periodo::askFraction(Console& console) {
  console.writeLine();
  for (;;) {
    console.writeText("Numeratore? ");
    const auto n = readNumber(console);
    // Drops the rest of the line, so that a second number on it is not taken as the denominator.
    discardLine(console);
    if (n && *n >= 0) {
      n_ = *n;
      break;
    }
    console.writeText(NaturalNumberRule);
    console.writeLine();
  }
  for (;;) {
    console.writeText("Denominatore? ");
    const auto d = readNumber(console);
    discardLine(console);
    const std::string_view refusal = periodoDenominatorRefusal(d);
    if (refusal.empty()) {
      // No refusal means that d holds a number from 1 to MaxDenominator, so it can be read and
      // divided by.
      d_ = *d;
      break;
    }
    console.writeText(refusal);
    console.writeLine();
  }
  console.writeLine();
}

void Periodo::resetRemainderFlags() {
  // Remainder 0 needs no flag, because it ends the walk before any flag is read.
  for (int r = 1; r <= d_; ++r) remainderFlags_[r] = 1;
}

std::string_view periodoDenominatorRefusal(std::optional<std::int32_t> d) {
  if (d && *d > MaxDenominator) return "Troppo grande! Non deve superare 64000...";
  if (!d || *d < 1) return "Deve essere un numero naturale da 1 a 64000.";
  return "";
}

// Needs n ≥ 0 and 1 ≤ d ≤ MaxDenominator, since the remainders index the flags. For 1/6 the
// remainders are 1, 4, 4: two are met before 4 returns, one step leads from 1 to 4, so the
// pre-period has one digit and the period 2 − 1 = 1, as in 0,1(6).
void Periodo::findPeriod(std::int32_t n, std::int32_t d) {
  n_ = n;
  d_ = d;
  // An earlier call leaves cleared flags behind, which would stop this walk too soon.
  resetRemainderFlags();
  q_ = n_ / d_;
  r0_ = n_ % d_;

  // The walks go round in locals: a member would be stored and read back at
  // every flag cleared.
  const DigitDivisor divisor(d_);
  std::int8_t digit = 0;

  // The first remainder met twice is where the period starts. Every remainder
  // met before it, once each, is a digit of the pre-period or of the period.
  std::int32_t r = r0_;
  std::int32_t met = 0;
  while (r != 0 && remainderFlags_[r] == 1) {
    remainderFlags_[r] = 0;
    ++met;
    digitStep(divisor, r, digit);
  }
  rep_ = r;

  r = r0_;
  std::int32_t length = 0;
  // When the division ends, rep_ is 0 and this counts every decimal: 1/4 goes 1, 2, 0 and has two.
  while (r != rep_) {
    ++length;
    digitStep(divisor, r, digit);
  }
  prePeriodLength_ = length;
  periodLength_ = periodic() ? met - length : 0;
}

std::int32_t Periodo::reciprocalPeriodLength(std::int32_t d) {
  // Replaces the fraction held in the object, so digits asked for later are those of 1/d.
  findPeriod(1, d);
  return periodLength_;
}

void Periodo::writePeriod(Console& console) {
  askFraction(console);
  findPeriod(n_, d_);
  writeNumber(console, n_);
  console.writeText("/");
  writeNumber(console, d_);
  console.writeText("=");
  writeNumber(console, q_);
  const auto written = [&console](std::string_view digits) { writeDigits(console, digits); };
  if (prePeriodLength_ != 0) {
    console.writeText(",");
    prePeriodDigits(written);
  }
  if (periodic()) {
    // The comma is still due when no pre-period came before: 1/3 is 0,(3), while 6/3 is 2 with no
    // comma.
    if (prePeriodLength_ == 0) console.writeText(",");
    console.writeText("(");
    periodDigits(written);
    console.writeText(")");
  }
  console.writeLine();
  console.writeLine();

  if (prePeriodLength_ != 0) {
    console.writeText("Lunghezza Antiperiodo: ");
    writeNumber(console, prePeriodLength_);
    console.writeLine();
  }
  if (periodLength_ != 0) {
    console.writeText("Lunghezza Periodo: ");
    writeNumber(console, periodLength_);
    console.writeLine();
  }
  console.writeLine();
  console.answer(PeriodoAnswer(*this));
}

}  // namespace numeri
