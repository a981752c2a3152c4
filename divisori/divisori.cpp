#include "divisori.h"

#include <algorithm>

#include "ask_ancora.h"
#include "divisors_answer.h"
#include "natural_number.h"
#include "text_io.h"
#include "trial_division.h"

namespace numeri {

void Divisori::run(Console& console) {
  loadPrimeTable(console, "TUTTI I DIVISORI DI UN NUMERO NATURALE", 21, primeTable, primeFileDirectories_);
  // The only clear: passes follow one another and scroll.
  console.clearScreen();
  do {
    if (!askDivisorNumber(console)) {
      startResult(console);
      console.writeText(NaturalNumberRule);
    } else if (n == 0) {
      startResult(console);
      console.writeText(ZeroDivisorsSentence);
    } else {
      computeDivisors();
      writeDivisors(console);
      console.answer(DivisorsAnswer(FactorTable.first(FactorCount), ExponentTable.first(FactorCount),
                                    DivisorTable.first(DivisorCount)));
    }
  } while (!askAncora(console, AnswerBelow));
}

bool Divisori::askDivisorNumber(Console& console) {
  console.writeLine();
  console.writeText("Quale numero ? (max=");
  writeNumber(console, LargestNatural);
  console.writeText(") ");
  const auto number = readNaturalNumber(console);
  if (number) n = *number;
  return number.has_value();
}

void Divisori::computeDivisors() {
  factorizeNumber();
  std::int16_t count = 0;
  generateDivisors(FactorCount, count);
  sortDivisors();
}

void Divisori::factorizeNumber() {
  FactorCount = 0;
  n = divideByPrimes(n, primeTable, [&](std::int32_t p, std::int16_t e, std::int32_t) {
    ++FactorCount;
    FactorTable[FactorCount] = p;
    ExponentTable[FactorCount] = e;
  });
  // Left over by the trial division: a prime factor with exponent 1.
  if (n != 1) {
    ++FactorCount;
    FactorTable[FactorCount] = n;
    ExponentTable[FactorCount] = 1;
  }
  DivisorCount = 1;
  for (int k = 1; k <= FactorCount; ++k) DivisorCount *= ExponentTable[k] + 1;
}

void Divisori::generateDivisors(std::int16_t j, std::int16_t& count) {
  if (j == 0) {
    DivisorTable[1] = 1;
    count = 1;
    return;
  }
  std::int16_t c = 0;
  generateDivisors(j - 1, c);
  // Each product divides n, so none overflows.
  std::int32_t m = 1;
  std::int16_t t = c;
  for (int a = 1; a <= ExponentTable[j]; ++a) {
    m *= FactorTable[j];
    for (int b = 1; b <= c; ++b) {
      ++t;
      DivisorTable[t] = DivisorTable[b] * m;
    }
  }
  count = t;
}

void Divisori::sortDivisors() {
  // Every pass covers the whole table, until one exchanges nothing. An
  // exchange is a minimum and a maximum, the larger of each pair carried on to
  // the next comparison: one load and one store per pair. (A version with the
  // comparison as an arithmetic mask ran slower: the branch the compiler makes
  // of the minimum is well predicted once the table is nearly sorted.)
  if (DivisorCount < 2) return;
  bool swapped;
  do {
    swapped = false;
    std::int32_t carried = DivisorTable[1];
    for (int i = 1; i <= DivisorCount - 1; ++i) {
      const std::int32_t next = DivisorTable[i + 1];
      swapped |= carried > next;
      DivisorTable[i] = std::min(carried, next);
      carried = std::max(carried, next);
    }
    DivisorTable[DivisorCount] = carried;
  } while (swapped);
}

void Divisori::writeDivisors(Console& console) {
  startResult(console);
  // No line end: the console wraps the list at column 80.
  for (int i = 1; i <= DivisorCount; ++i) writeNumberAndText(console, DivisorTable[i], "  ");
}

void Divisori::startResult(Console& console) {
  console.writeLine();
  console.writeLine();
}

}  // namespace numeri
