/*
 * Asks for a number, clears the screen and writes its factorization there, then repeats until the
 * user declines. The factors are written while the trial division finds them and are collected in
 * answer_ along the way, so the answer can be handed to the console only after writeFactorization
 * has returned.
 */
#include "fattori.h"

#include "ask_ancora.h"
#include "natural_number.h"
#include "text_io.h"
#include "trial_division.h"

namespace numeri {

void Fattori::run(Console& console) {
  loadPrimeTable(console, "SCOMPOSIZIONE IN FATTORI PRIMI DEI NUMERI NATURALI", 15, primeTable_,
                 primeFileDirectories_);
  do {
    console.clearScreen();
    console.writeText("Che numero? (max=");
    writeNumber(console, LargestNatural);
    console.writeText(") ");
    const auto n = readNaturalNumber(console);
    console.clearScreen();
    console.moveCursor(1, FactorRow);
    if (n) {
      writeNumber(console, *n);
      console.writeText(" = ");
      writeFactorization(console, *n);
      console.answer(answer_);
    } else {
      console.writeText(NaturalNumberRule);
    }
  } while (!askAncora(console, AnswerBelow));
  console.moveCursor(1, 21);
  console.writeText("Grazie per aver usato questo programma.");
  console.writeLine();
}

void Fattori::writeFactor(Console& console, std::int32_t p, std::int16_t e) {
  writeNumber(console, p);
  if (e >= 2) {
    // The exponent starts in the column after the prime, one row up; the cursor then returns to
    // FactorRow in the column after the exponent, so the next factor never stands below it.
    console.moveCursor(console.cursorColumn(), ExponentRow);
    writeNumber(console, e);
    console.moveCursor(console.cursorColumn(), FactorRow);
  }
}

void Fattori::writeFactorization(Console& console, std::int32_t n) {
  answer_.start(n);
  const auto m = divideByPrimes(n, primeTable_, [&](std::int32_t p, std::int16_t e, std::int32_t rest) {
    writeFactor(console, p, e);
    answer_.add(p, e);
    // A rest other than 1 still holds a factor, so a "*" is due. For 12 the rest after 2² is 3;
    // after the last factor it is 1 and the line ends without one.
    if (rest != 1) console.writeText("*");
  });
  // Larger than the last limit: the last prime factor, with exponent 1.
  if (m != 1) {
    writeNumber(console, m);
    answer_.add(m, 1);
  }
}

}  // namespace numeri
