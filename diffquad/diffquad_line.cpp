#include "diffquad_line.h"

#include "diffquad.h"
#include "line_arguments.h"

namespace numeri {

void answerDiffquad(std::span<char* const> arguments, LineOutput& out) {
  const auto n = takeArgument(arguments[0], out, diffquadRefusal);
  if (!n) return;
  const auto count = forEachExpression(*n, [&](std::int32_t a, std::int32_t b) {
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
  out.writeText(CountOpening);
  out.writeNumber(count);
  out.writeText(CountMiddle);
  out.writeNumber(*n);
  out.writeText(CountClosing);
  out.endLine();
}

}  // namespace numeri
