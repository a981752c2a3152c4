/*
 * Runs the dialogue pass by pass: heading, prompt, start value, then either a refusal or the
 * sequence, until the user declines another pass. Each value is written and recorded as it is
 * computed, and the last one is then the point from which the cycle is walked.
 */
#include "cubicifre.h"

#include "ask_ancora.h"
#include "sequence_pass.h"
#include "split_digits.h"
#include "text_io.h"

namespace numeri {

bool isCubeStopValue(std::int32_t n) {
  for (const std::int32_t stop : CubeStopValues)
    if (n == stop) return true;
  return false;
}

std::string_view cubicifreRefusal(std::optional<std::int32_t> start) {
  if (start && *start >= 1 && *start <= SevenDigitsMax) return "";
  return "Deve essere un numero naturale da 1 a 9999999 (al massimo 7 cifre).";
}

std::int32_t cubeDigitSum(std::int32_t n) {
  std::int32_t sum = 0;
  // The order of the product matters little, the size much: 1290³ = 2146689000 fits in 32 bits,
  // 1291³ = 2151685171 does not.
  for (const std::int32_t part : splitDigits(n)) sum += (part * part) * part;
  return sum;
}

void Cubicifre::run(Console& console) {
  do {
    writeHeading(console, "STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I CUBI DELLE CIFRE");
    console.writeText(DigitsPrompt);
    const auto start = readStartValue(console);
    // An empty refusal also means that start holds a value, so *start below needs no further test.
    if (const std::string_view refusal = cubicifreRefusal(start); !refusal.empty()) {
      console.writeText(refusal);
    } else {
      n_ = *start;
      followSequence(console);
    }
  } while (!askAncora(console, AnswerBeside));
}

void Cubicifre::followSequence(Console& console) {
  answer_.start();
  followCubeSequence(n_, [&](std::int32_t value) {
    n_ = value;
    writeNumber(console, n_, DigitsFieldWidth);
    answer_.addValue(value);
  });
  if (!console.takesAnswers()) return;
  // n_ now holds the stop value, so the cycle is listed from there: 55, 250, 133.
  answer_.followCycle(n_, cubeDigitSum);
  console.answer(answer_);
}

}  // namespace numeri
