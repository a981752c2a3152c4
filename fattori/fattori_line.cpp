/*
 * Writes each number given as an argument with its prime factorization on one line, and collects
 * the same factors in an answer handed over after the line's end. The primes are read once and
 * shared by all the numbers. 0 gets a sentence and no answer.
 */
#include "fattori_line.h"

#include "cp437.h"
#include "factorization_answer.h"
#include "line_arguments.h"
#include "natural_number.h"
#include "trial_division.h"

namespace numeri {

namespace {

// "0 = 0" would make 0 a prime factor of its own.
constexpr std::string_view ZeroSentence =
    "non ha una scomposizione in fattori primi, perché nessun prodotto di numeri primi vale 0."_cp;

}  // namespace

void writeFactorizationLine(LineOutput& out, const PrimeTable& primes, std::int32_t n) {
  out.writeNumber(n);
  if (n == 0) {
    out.writeText(": ");
    out.writeCp437(ZeroSentence);
    out.endLine();
    return;
  }
  out.writeText(" = ");
  bool first = true;
  // The sign goes before each factor but the first, so no factor needs to know whether another
  // follows.
  const auto writeFactor = [&](std::int32_t p, std::int16_t e) {
    if (!first) {
      out.writeText(" ");
      out.writeText(out.symbols().times);
      out.writeText(" ");
    }
    first = false;
    out.writeNumber(p);
    if (e >= 2) out.writeExponent(e);
  };
  FactorizationAnswer answer;
  answer.start(n);
  // For 12 the callback gets 2 with exponent 2, and the 3 may be left in m, to be written below.
  const auto m = divideByPrimes(n, primes, [&](std::int32_t p, std::int16_t e, std::int32_t) {
    writeFactor(p, e);
    answer.add(p, e);
  });
  // 1 has no prime factor: the empty product is written as 1.
  if (m != 1 || n == 1) writeFactor(m, 1);
  // For n = 1 the line shows a 1, but the answer gets no factor, since 1 is not a prime.
  if (m != 1) answer.add(m, 1);
  out.endLine();
  out.answer(answer);
}

void answerFattori(std::span<char* const> arguments, LineOutput& out,
                   const std::vector<std::filesystem::path>& primeFileDirectories) {
  // Filled before the first argument and only read after that.
  PrimeTable primes;
  readPrimeTable(primes, primeFileDirectories);
  answerEach(arguments, out, naturalNumberRefusal,
             [&](std::int32_t n) { writeFactorizationLine(out, primes, n); });
}

}  // namespace numeri
