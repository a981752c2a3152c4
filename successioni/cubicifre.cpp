#include "cubicifre.h"

#include "ask_ancora.h"
#include "sequence_pass.h"
#include "split_digits.h"
#include "text_io.h"

namespace numeri {

namespace {

bool isCubeStopValue(std::int32_t n) {
  for (const std::int32_t stop : CubeStopValues)
    if (n == stop) return true;
  return false;
}

}  // namespace

std::int32_t cubeDigitSum(std::int32_t n) {
  std::int32_t sum = 0;
  for (const std::int32_t part : splitDigits(n)) sum += (part * part) * part;
  return sum;
}

void Cubicifre::run(Console& console) {
  do {
    writeHeading(console, "STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I CUBI DELLE CIFRE");
    console.writeText(DigitsPrompt);
    const auto start = readStartValue(console);
    if (!start || *start < 1 || *start > CubeStartMax) {
      console.writeText("Deve essere un numero naturale da 1 a ");
      writeNumber(console, CubeStartMax);
      console.writeText(".");
    } else {
      n_ = *start;
      followSequence(console);
    }
  } while (!askAncora(console, CubicifreStyle));
}

// The start value is not tested: a stop value given at the start is followed
// once around its cycle.
void Cubicifre::followSequence(Console& console) {
  writeNumber(console, n_, DigitsFieldWidth);
  do {
    n_ = cubeDigitSum(n_);
    writeNumber(console, n_, DigitsFieldWidth);
  } while (!isCubeStopValue(n_));
}

}  // namespace numeri
