/*
 * Runs the dialogue: asks for a number, refuses it or lists its expressions, and repeats while the
 * user agrees. The number, the count and the answer are members shared by the steps of a pass, so
 * asking must come before the check, and the check before the search, whose 32-bit squares rely on
 * it.
 */
#include "diffquad.h"

#include "ask_ancora.h"
#include "cp437.h"
#include "natural_number.h"
#include "text_io.h"

namespace numeri {

std::string_view diffquadRefusal(std::optional<std::int32_t> n) {
  const std::int32_t value = n.value_or(0);
  if (value >= 1 && value <= DiffquadMax) return "";
  return "Deve essere un numero naturale non superiore a 92680.";
}

void Diffquad::run(Console& console) {
  do {
    count_ = 0;
    askNumber(console);
    if (const std::string_view refusal = diffquadRefusal(n_); !refusal.empty()) {
      console.writeText(refusal);
    } else {
      listExpressions(console);
    }
  } while (!askAncora(console, AnswerBeside));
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
  // Drops what follows the number, so that in "15 9" the 9 does not answer the next question.
  discardLine(console);
  console.writeLine();
}

void Diffquad::listExpressions(Console& console) {
  answer_.start(n_);
  // Where ² cannot be shown a plain 2 would make a false equation (4²-1² as
  // 42-12): the rows have room for ^2.
  constexpr std::uint8_t Squared = *unicodeToCp437(U'²');
  const std::string_view squared = console.shows(Squared) ? "²"_cp : "^2";
  // For 15 the search tries a from 4 to 8 and finds a² − 15 to be a square at 4 (1 = 1²) and at 8
  // (49 = 7²).
  count_ = forEachExpression(n_, [&](std::int32_t a, std::int32_t b) {
    answer_.add(a, b);
    writeNumber(console, n_);
    console.writeText(" = ");
    writeNumber(console, a);
    console.writeText(squared);
    console.writeText("-");
    writeNumber(console, b);
    console.writeText(squared);
    console.writeLine();
  });
  console.writeLine();
  console.writeText(CountOpening);
  writeNumber(console, count_);
  console.writeText(CountMiddle);
  writeNumber(console, n_);
  console.writeText(CountClosing);
  console.writeLine();
  // Handed over only once the list is complete; a refused number never gets here.
  console.answer(answer_);
}

}  // namespace numeri
