#include "diffquad.h"

#include <cmath>

#include "ask_ancora.h"
#include "cp437.h"
#include "natural_number.h"
#include "text_io.h"

namespace numeri {

namespace {

std::int32_t roundedRoot(std::int32_t value) {
  return static_cast<std::int32_t>(std::lround(std::sqrt(static_cast<double>(value))));
}

}  // namespace

void Diffquad::run(Console& console) {
  do {
    count_ = 0;
    askNumber(console);
    if (n_ < 1 || n_ > DiffquadMax) {
      writeNaturalNumberRule(console, DiffquadMax);
    } else {
      listExpressions(console);
    }
  } while (!askAncora(console, DiffquadStyle));
  console.writeLine();
}

void Diffquad::askNumber(Console& console) {
  console.clearScreen();
  console.writeText("LE ESPRESSIONI DI UN NUMERO COME DIFFERENZA DI DUE QUADRATI");
  console.writeLine();
  console.writeLine();
  console.writeLine();
  console.writeText("Che numero ? (max=");
  writeNumber(console, DiffquadMax);
  console.writeText(") ");
  // A word that is not a number, or one beyond 32 bits, is refused like 0.
  n_ = readNumber(console).value_or(0);
  discardLine(console);
  console.writeLine();
}

void Diffquad::listExpressions(Console& console) {
  std::int32_t start = roundedRoot(n_);
  if (start * start < n_) ++start;
  const std::int32_t last = (n_ + 1) / 2;
  for (std::int32_t a = start; a <= last; ++a) {
    const std::int32_t d = a * a - n_;
    const std::int32_t b = roundedRoot(d);
    if (b * b != d) continue;
    ++count_;
    writeNumber(console, n_);
    console.writeText(" = ");
    writeNumber(console, a);
    console.writeText("²-"_cp);
    writeNumber(console, b);
    console.writeText("²"_cp);
    console.writeLine();
  }
  console.writeLine();
  console.writeText("Ho trovato ");
  writeNumber(console, count_);
  console.writeText(" espressioni di ");
  writeNumber(console, n_);
  console.writeText(" come differenza di due quadrati.");
  console.writeLine();
}

}  // namespace numeri
