/*
 * Writes one line for each accepted number and, unless it is 0, hands the same result on as a
 * DivisorsAnswer. One Divisori object with one prime table serves all the arguments:
 * computeDivisors refills its tables for each number, and both the line and the answer are taken
 * from them.
 */
#include "divisori_line.h"

#include <memory>

#include "divisori.h"
#include "divisors_answer.h"
#include "line_arguments.h"
#include "natural_number.h"

namespace numeri {

namespace {

void writeDivisorsLine(LineOutput& out, Divisori& divisori, std::int32_t n) {
  // Written from the parameter, because computeDivisors divides divisori.n down.
  out.writeNumber(n);
  if (n == 0) {
    out.writeText(": ");
    out.writeCp437(ZeroDivisorsSentence);
    out.endLine();
    return;
  }
  divisori.n = n;
  divisori.computeDivisors();
  out.writeText(" (");
  out.writeNumber(divisori.DivisorCount);
  out.writeText(divisori.DivisorCount == 1 ? " divisore):" : " divisori):");
  for (int i = 1; i <= divisori.DivisorCount; ++i) {
    out.writeText(" ");
    out.writeNumber(divisori.DivisorTable[i]);
  }
  out.endLine();
  out.answer(DivisorsAnswer(divisori.FactorTable.first(divisori.FactorCount),
                            divisori.ExponentTable.first(divisori.FactorCount),
                            divisori.DivisorTable.first(divisori.DivisorCount)));
}

}  // namespace

void answerDivisori(std::span<char* const> arguments, LineOutput& out,
                    const std::vector<std::filesystem::path>& primeFileDirectories) {
  // The dialogue's tables, not on the stack.
  auto divisori = std::make_unique<Divisori>(primeFileDirectories);
  // Must come before the first number: computeDivisors divides by these primes.
  readPrimeTable(divisori->primeTable, primeFileDirectories);
  answerEach(arguments, out, naturalNumberRefusal,
             [&](std::int32_t n) { writeDivisorsLine(out, *divisori, n); });
}

}  // namespace numeri
