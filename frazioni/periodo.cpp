#include "periodo.h"

#include "ask_ancora.h"
#include "digit_step.h"
#include "fraction_session.h"
#include "natural_number.h"
#include "text_io.h"

namespace numeri {

static_assert(MaxDenominator <= DigitDivisor::Largest);

void Periodo::run(Console& console) {
  openWithCredits(console, "PERIODO E ANTIPERIODO DI UNA FRAZIONE");
  do {
    console.writeLine();
    console.writeLine();
    writePeriod(console);
  } while (!askAncora(console, PeriodoStyle));
  writeFarewell(console);
}

void Periodo::askFraction(Console& console) {
  console.writeLine();
  for (;;) {
    console.writeText("Numeratore? ");
    const auto n = readNumber(console);
    discardLine(console);
    if (n && *n >= 0) {
      n_ = *n;
      break;
    }
    writeNaturalNumberRule(console, LargestNatural);
    console.writeLine();
  }
  for (;;) {
    console.writeText("Denominatore? ");
    const auto d = readNumber(console);
    discardLine(console);
    if (d && *d > MaxDenominator) {
      console.writeText("Troppo grande! Non deve superare 64000...");
    } else if (!d || *d < 1) {
      console.writeText("Deve essere un numero naturale da 1 a 64000.");
    } else {
      d_ = *d;
      break;
    }
    console.writeLine();
  }
  console.writeLine();
}

void Periodo::resetRemainderFlags() {
  for (int r = 1; r <= d_; ++r) remainderFlags_[r] = 1;
}

void Periodo::writePeriod(Console& console) {
  askFraction(console);
  resetRemainderFlags();
  const DigitDivisor divisor(d_);
  q_ = n_ / d_;
  r0_ = n_ % d_;

  // The first remainder met twice is where the period starts.
  r_ = r0_;
  while (r_ != 0 && remainderFlags_[r_] == 1) {
    remainderFlags_[r_] = 0;
    digitStep(divisor, r_, digit_);
  }
  rep_ = r_;

  r_ = r0_;
  prePeriodLength_ = 0;
  while (r_ != rep_) {
    ++prePeriodLength_;
    digitStep(divisor, r_, digit_);
  }

  r_ = r0_;
  writeNumber(console, n_);
  console.writeText("/");
  writeNumber(console, d_);
  console.writeText("=");
  writeNumber(console, q_);
  if (prePeriodLength_ != 0) {
    console.writeText(",");
    for (std::int32_t i = 1; i <= prePeriodLength_; ++i) {
      digitStep(divisor, r_, digit_);
      writeNumber(console, digit_);
    }
  }

  r_ = rep_;
  periodLength_ = 0;
  if (rep_ != 0) {
    if (prePeriodLength_ == 0) console.writeText(",");
    console.writeText("(");
    do {
      ++periodLength_;
      digitStep(divisor, r_, digit_);
      writeNumber(console, digit_);
    } while (r_ != rep_);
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
}

}  // namespace numeri
