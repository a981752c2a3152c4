/*
 * Runs the dialogue pass by pass, refusing a start outside the range before any value is computed.
 * An accepted start is followed to 1 or 4, each value being written and recorded, and the cycle is
 * then walked from the value where the sequence stopped.
 */
#include "quadcifre.h"

#include "ask_ancora.h"
#include "sequence_pass.h"
#include "split_digits.h"
#include "text_io.h"

namespace numeri {

std::int32_t squareDigitSum(std::int32_t n) {
  // The millions part is at most 2147 in size: the sum stays below 4610096.
  std::int32_t sum = 0;
  // Squaring drops the sign of a negative part, so only the start can be negative: -12 gives 1 + 4
  // = 5.
  for (const std::int32_t part : splitDigits(n)) sum += part * part;
  return sum;
}

std::string_view quadcifreRefusal(std::optional<std::int32_t> start) {
  // 0 maps to itself and would never reach 1 or 4.
  if (start && *start != 0 && *start >= -SevenDigitsMax && *start <= SevenDigitsMax) return "";
  return "Deve essere un intero da -9999999 a 9999999 (al massimo 7 cifre), diverso da 0.";
}

void Quadcifre::run(Console& console) {
  do {
    writeHeading(console, "STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I QUADRATI DELLE CIFRE");
    console.writeText(DigitsPrompt);
    const auto start = readStartValue(console);
    // An empty refusal implies that a number was read, which the *start below relies on.
    if (const std::string_view refusal = quadcifreRefusal(start); !refusal.empty()) {
      console.writeText(refusal);
    } else {
      n_ = *start;
      followSequence(console);
    }
  } while (!askAncora(console, AnswerBeside));
}

void Quadcifre::followSequence(Console& console) {
  answer_.start();
  followSquareSequence(n_, [&](std::int32_t value) {
    n_ = value;
    writeNumber(console, n_, DigitsFieldWidth);
    answer_.addValue(value);
  });
  if (!console.takesAnswers()) return;
  // From 1 the cycle is 1 alone; from 4 it has eight values, of which the sequence may have
  // written only some.
  answer_.followCycle(n_, squareDigitSum);
  console.answer(answer_);
}

}  // namespace numeri
