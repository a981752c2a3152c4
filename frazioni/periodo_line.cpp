/*
 * Answers one fraction from the command line: both arguments are checked, findPeriod works out the
 * lengths, and the digit walks then fill a single line with the period in brackets.
 */
#include "periodo_line.h"

#include <memory>
#include <string_view>

#include "line_arguments.h"
#include "natural_number.h"
#include "periodo.h"

namespace numeri {

void answerPeriodo(std::span<char* const> arguments, LineOutput& out) {
  const auto n = takeArgument(arguments[0], out, naturalNumberRefusal);
  const auto d = takeArgument(arguments[1], out, periodoDenominatorRefusal);
  // Both arguments are taken before this test, so -1 and -7 together give two messages.
  if (!n || !d) return;

  // The table of remainders met, not on the stack.
  auto periodo = std::make_unique<Periodo>();
  periodo->findPeriod(*n, *d);
  const auto writeDigits = [&out](std::string_view digits) { out.writeText(digits); };
  out.writeNumber(*n);
  out.writeText("/");
  out.writeNumber(*d);
  out.writeText(" = ");
  out.writeNumber(periodo->quotient());
  // A whole result such as 4/2 = 2 has no digit to follow a comma.
  if (periodo->prePeriodLength() != 0 || periodo->periodic()) out.writeText(",");
  periodo->prePeriodDigits(writeDigits);
  if (periodo->periodic()) {
    out.writeText("(");
    periodo->periodDigits(writeDigits);
    out.writeText(")");
  }
  out.writeText("; antiperiodo ");
  out.writeNumber(periodo->prePeriodLength());
  out.writeText(", periodo ");
  out.writeNumber(periodo->periodLength());
  out.endLine();
  // The answer keeps a reference to *periodo and walks its steps again, so the Periodo must still
  // be alive here.
  out.answer(PeriodoAnswer(*periodo));
}

}  // namespace numeri
