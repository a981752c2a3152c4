/*
 * Answers one command-line number with its expressions, one per line, and their count. It shares
 * the range check and the search with the dialogue, and fills the answer from the same callback
 * that writes each line.
 */
#include "diffquad_line.h"

#include "diffquad.h"
#include "line_arguments.h"

namespace numeri {

namespace {

// The dialogue's fixed line, "non superiore a 92680", would be false for 0.
std::string_view lineRefusal(std::optional<std::int32_t> n) {
  return diffquadRefusal(n).empty() ? "" : "Deve essere un numero naturale da 1 a 92680.";
}

}  // namespace

void answerDiffquad(std::span<char* const> arguments, LineOutput& out) {
  // Nothing comes back for a refused argument, and the function then ends before it writes any
  // expression or hands over an answer.
  const auto n = takeArgument(arguments[0], out, lineRefusal);
  if (!n) return;
  DifferenceAnswer answer;
  answer.start(*n);
  const auto count = forEachExpression(*n, [&](std::int32_t a, std::int32_t b) {
    answer.add(a, b);
    out.writeNumber(*n);
    out.writeText(" = ");
    out.writeNumber(a);
    out.writeExponent(2);
    out.writeText(" ");
    out.writeText(out.symbols().minus);
    out.writeText(" ");
    out.writeNumber(b);
    out.writeExponent(2);
    out.endLine();
  });
  // The dialogue's fixed line has no singular.
  out.writeText(CountOpening);
  out.writeNumber(count);
  out.writeText(count == 1 ? " espressione di " : CountMiddle);
  out.writeNumber(*n);
  out.writeText(CountClosing);
  out.endLine();
  out.answer(answer);
}

}  // namespace numeri
