#include "sviluppo.h"

#include <optional>

#include "ask_ancora.h"
#include "digit_step.h"
#include "fraction_session.h"
#include "natural_number.h"
#include "text_io.h"

namespace numeri {

static_assert(SviluppoMaxDenominator <= DigitDivisor::Largest);

namespace {

std::optional<std::int32_t> readAnswer(Console& console, std::string_view prompt) {
  console.writeText(prompt);
  const auto number = readNumber(console);
  discardLine(console);
  return number;
}

}  // namespace

void Sviluppo::run(Console& console) {
  openWithCredits(console, "SVILUPPO INGENUO DI UNA FRAZIONE");
  do {
    console.writeLine();
    console.writeLine();
    if (askExpansion(console)) writeExpansion(console);
  } while (!askAncora(console, SviluppoStyle));
  writeFarewell(console);
}

bool Sviluppo::askExpansion(Console& console) {
  console.writeLine();
  const auto n = readAnswer(console, "Numeratore? ");
  const auto d = readAnswer(console, "Denominatore? ");
  const auto k = readAnswer(console, "Quante cifre decimali? ");
  console.writeLine();

  if (!n || *n < 0) {
    console.writeText("Il numeratore deve essere un numero naturale non superiore a ");
    writeNumber(console, LargestNatural);
    console.writeText(".");
    return false;
  }
  if (!d || *d < 1 || *d > SviluppoMaxDenominator) {
    console.writeText("Il denominatore deve essere un numero naturale da 1 a ");
    writeNumber(console, SviluppoMaxDenominator);
    console.writeText(".");
    return false;
  }
  if (!k) {
    console.writeText("Le cifre decimali devono essere un numero intero non superiore a ");
    writeNumber(console, LargestNatural);
    console.writeText(".");
    return false;
  }
  n_ = *n;
  d_ = *d;
  k_ = *k;

  console.writeText("Sviluppo decimale della frazione ");
  writeNumber(console, n_);
  console.writeText("/");
  writeNumber(console, d_);
  console.writeLine();
  console.writeLine();
  return true;
}

void Sviluppo::writeExpansion(Console& console) {
  q_ = n_ / d_;
  writeNumber(console, q_);
  console.writeText(",");
  r_ = n_ % d_;
  const DigitDivisor divisor(d_);
  // Counted from 0 so that k = 2147483647 ends without the counter overflowing.
  for (std::int32_t i = 0; i < k_; ++i) {
    digitStep(divisor, r_, digit_);
    writeNumber(console, digit_);
  }
}

}  // namespace numeri
