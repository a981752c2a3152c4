/*
 * Holds the dialogue of sviluppo and the refusals it shares with the command line. Each pass reads
 * three numbers, checks them, stores them with setExpansion and then writes the quotient and the
 * digits; a refused pass goes straight to the repeat question. The digits go out in spans as they
 * are worked, so the whole expansion is never held here.
 */
#include "sviluppo.h"

#include <optional>
#include <string_view>

#include "ask_ancora.h"
#include "digit_run.h"
#include "fraction_session.h"
#include "natural_number.h"
#include "text_io.h"

namespace numeri {

// Every denominator accepted here must also suit both digit workers; raising the limit past either
// one stops the build.
static_assert(SviluppoMaxDenominator <= DigitDivisor::Largest &&
              SviluppoMaxDenominator <= DigitLanes::Largest);

namespace {

std::optional<std::int32_t> readAnswer(Console& console, std::string_view prompt) {
  console.writeText(prompt);
  const auto number = readNumber(console);
  // Drops the rest of the line, so that extra text after a number is not read as the next answer.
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
  } while (!askAncora(console, AnswerBesideEnterGoesOn));
  writeFarewell(console);
}

bool Sviluppo::askExpansion(Console& console) {
  console.writeLine();
  const auto n = readAnswer(console, "Numeratore? ");
  const auto d = readAnswer(console, "Denominatore? ");
  const auto k = readAnswer(console, "Quante cifre decimali? ");
  console.writeLine();

  // The three answers are all read before the first is checked, and the loop leaves at the first
  // refusal, so one message is written even when several values are wrong.
  for (const std::string_view refusal :
       {sviluppoNumeratorRefusal(n), sviluppoDenominatorRefusal(d), sviluppoDigitsRefusal(k)}) {
    if (!refusal.empty()) {
      console.writeText(refusal);
      return false;
    }
  }
  // The values can be taken out here because an absent one must have been refused above; a refusal
  // that let one through would break this.
  setExpansion(*n, *d, *k);

  console.writeText("Sviluppo decimale della frazione ");
  writeNumber(console, n_);
  console.writeText("/");
  writeNumber(console, d_);
  console.writeLine();
  console.writeLine();
  return true;
}

void Sviluppo::setExpansion(std::int32_t n, std::int32_t d, std::int32_t k) {
  n_ = n;
  d_ = d;
  k_ = k;
}

void Sviluppo::writeExpansion(Console& console) {
  q_ = quotient();
  writeNumber(console, q_);
  console.writeText(",");
  // Without a taker for the answer the digits are just written, and answer_ is left alone.
  if (!console.takesAnswers()) {
    expansionDigits([&console](std::string_view digits) { writeDigits(console, digits); });
    return;
  }
  // The digits are counted as they are written: there may be billions.
  answer_.start(n_, d_, k_, q_);
  expansionDigits([&](std::string_view digits) {
    answer_.addDigits(digits);
    writeDigits(console, digits);
  });
  console.answer(answer_);
}

std::string_view sviluppoNumeratorRefusal(std::optional<std::int32_t> n) {
  if (isNatural(n)) return "";
  return "Il numeratore deve essere un numero naturale non superiore a 2147483647.";
}

std::string_view sviluppoDenominatorRefusal(std::optional<std::int32_t> d) {
  // At the largest denominator the largest remainder is 214748364, and ten times that, 2147483640,
  // still fits in 32 bits.
  if (d && *d >= 1 && *d <= SviluppoMaxDenominator) return "";
  return "Il denominatore deve essere un numero naturale da 1 a 214748365.";
}

std::string_view sviluppoDigitsRefusal(std::optional<std::int32_t> k) {
  // A negative count is accepted too: -5 gives the quotient and the comma with no digits.
  if (k) return "";
  return "Il numero di cifre decimali deve essere un intero non superiore a 2147483647.";
}

}  // namespace numeri
