// periodo on arbitrary keys. Every expansion shown must be the fraction's,
// and its pre-period and period lengths those that the denominator calls for.
#include "number_theory.h"
#include "periodo.h"
#include "program_fuzz.h"

namespace {

using numeri::fuzz::Rows;
using numeri::fuzz::Transcript;
using numeri::fuzz::wrongResult;

struct Expansion {
  std::int64_t quotient = 0;
  std::string prePeriod;
  std::string period;
};

// The lengths from the denominator alone: once the fraction is reduced, the
// pre-period is as long as the larger power of 2 or 5 in it, the period as
// the order of 10 modulo what is left.
void expectedLengths(std::int64_t n, std::int64_t d, std::size_t& prePeriod, std::size_t& period) {
  std::int64_t rest = d / numeri::fuzz::greatestCommonDivisor(n, d);
  std::size_t twos = 0;
  std::size_t fives = 0;
  for (; rest % 2 == 0; rest /= 2) ++twos;
  for (; rest % 5 == 0; rest /= 5) ++fives;
  prePeriod = std::max(twos, fives);
  period = 0;
  if (rest == 1) return;
  std::int64_t power = 10 % rest;
  for (period = 1; power != 1; ++period) power = power * 10 % rest;
}

// The digits by long division, pre-period first.
Expansion expectedExpansion(std::int64_t n, std::int64_t d, std::size_t prePeriod, std::size_t period) {
  Expansion expansion{n / d, {}, {}};
  std::int64_t r = n % d;
  for (std::size_t i = 0; i < prePeriod + period; ++i) {
    r *= 10;
    (i < prePeriod ? expansion.prePeriod : expansion.period) += static_cast<char>('0' + r / d);
    r %= d;
  }
  return expansion;
}

std::string shown(std::int64_t n, std::int64_t d, const Expansion& e) {
  std::string text = std::to_string(n) + "/" + std::to_string(d) + "=" + std::to_string(e.quotient);
  if (!e.prePeriod.empty() || !e.period.empty()) text += ",";
  text += e.prePeriod;
  if (!e.period.empty()) text += "(" + e.period + ")";
  return text;
}

// Each pass: the expansion n/d=q,pre(period), wrapped at column 80, a blank
// row, the rows of the lengths, then the repeat question.
void checkPeriodo(const Transcript& transcript) {
  const Rows& rows = transcript.rows;
  for (const std::size_t question : numeri::fuzz::waitsOn(transcript, "Ancora? (s/n)")) {
    const numeri::fuzz::Block lengths = numeri::fuzz::blockAbove(rows, question);
    std::optional<std::int64_t> prePeriodShown;
    std::optional<std::int64_t> periodShown;
    numeri::fuzz::Block expression = lengths;
    const bool hasLengths = !lengths.empty() && rows[lengths.first].starts_with("Lunghezza ");
    for (std::size_t r = lengths.first; hasLengths && r < lengths.end; ++r) {
      const std::string_view row = rows[r];
      if (row.starts_with("Lunghezza Antiperiodo: ") && !periodShown && !prePeriodShown) {
        prePeriodShown = numeri::fuzz::decimal(row.substr(23));
        if (!prePeriodShown) wrongResult(rows, r, "an unreadable length");
      } else if (row.starts_with("Lunghezza Periodo: ") && !periodShown) {
        periodShown = numeri::fuzz::decimal(row.substr(19));
        if (!periodShown) wrongResult(rows, r, "an unreadable length");
      } else {
        wrongResult(rows, r, "not a length above the repeat question");
      }
    }
    if (hasLengths) expression = numeri::fuzz::blockAbove(rows, lengths.first);
    if (expression.empty()) wrongResult(rows, question, "no expansion above the repeat question");
    const std::string text = numeri::fuzz::unwrapped(rows, expression);

    std::size_t at = 0;
    const auto n = numeri::fuzz::leadingDecimal(text, at);
    std::size_t more = 0;
    const auto d = n && at < text.size() && text[at] == '/'
                       ? numeri::fuzz::leadingDecimal(std::string_view(text).substr(at + 1), more)
                       : std::nullopt;
    if (!n || !d || *n < 0 || *d < 1 || *d > numeri::MaxDenominator)
      wrongResult(rows, expression.first, "no fraction in the expansion's row");

    std::size_t prePeriod = 0;
    std::size_t period = 0;
    expectedLengths(*n, *d, prePeriod, period);
    if (text != shown(*n, *d, expectedExpansion(*n, *d, prePeriod, period)))
      wrongResult(rows, expression.first, "not the expansion of the fraction");
    if (prePeriodShown.value_or(0) != static_cast<std::int64_t>(prePeriod) || (prePeriodShown && prePeriod == 0))
      wrongResult(rows, lengths.first, "a wrong pre-period length");
    if (periodShown.value_or(0) != static_cast<std::int64_t>(period) || (periodShown && period == 0))
      wrongResult(rows, lengths.first, "a wrong period length");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return numeri::fuzzProgram<numeri::Periodo>(data, size, checkPeriodo);
}
