// The page's second picture of periodo, the period length of 1/d for every d
// up to the denominator typed: the page asks for the lengths a few at a time
// between the program's key waits, and each comes from periodo's own walks.
#include <emscripten.h>

#include <memory>

#include "periodo.h"

extern "C" EMSCRIPTEN_KEEPALIVE int numeri_period_length(int d) {
  // A periodo of its own: the program's keeps the fraction it shows.
  static const auto periodo = std::make_unique<numeri::Periodo>();
  if (d < 1 || d > numeri::MaxDenominator) return -1;
  return periodo->reciprocalPeriodLength(d);
}
