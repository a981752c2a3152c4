/*
 * Answers sviluppo from the command line on one line, with the dialogue's own refusals and digit
 * walk. The digits are written as they are worked and, where an answer is taken, are also added to
 * it in the same pass.
 */
#include "sviluppo_line.h"

#include <string_view>

#include "line_arguments.h"
#include "sviluppo.h"

namespace numeri {

void answerSviluppo(std::span<char* const> arguments, LineOutput& out) {
  const auto n = takeArgument(arguments[0], out, sviluppoNumeratorRefusal);
  const auto d = takeArgument(arguments[1], out, sviluppoDenominatorRefusal);
  const auto k = takeArgument(arguments[2], out, sviluppoDigitsRefusal);
  // Tested after all three are taken, so each bad argument gets its message.
  if (!n || !d || !k) return;

  Sviluppo sviluppo;
  sviluppo.setExpansion(*n, *d, *k);
  out.writeNumber(*n);
  out.writeText("/");
  out.writeNumber(*d);
  out.writeText(" = ");
  out.writeNumber(sviluppo.quotient());
  // The comma is written even when no digits follow: 4 2 0 gives "4/2 = 2,".
  out.writeText(",");
  if (!out.takesAnswers()) {
    sviluppo.expansionDigits([&out](std::string_view digits) { out.writeText(digits); });
    out.endLine();
    return;
  }
  ExpansionAnswer answer;
  answer.start(*n, *d, *k, sviluppo.quotient());
  sviluppo.expansionDigits([&](std::string_view digits) {
    out.writeText(digits);
    answer.addDigits(digits);
  });
  out.endLine();
  out.answer(answer);
}

}  // namespace numeri
