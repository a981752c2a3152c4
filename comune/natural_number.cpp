#include "natural_number.h"

#include "text_io.h"

namespace numeri {

std::optional<std::int32_t> readNaturalNumber(Console& console) {
  const auto number = readNumber(console);
  if (number && *number >= 0) return number;
  // What was typed after a refused word is not taken as the next answer.
  discardLine(console);
  return std::nullopt;
}

void writeNaturalNumberRule(Console& console, std::int32_t maximum) {
  console.writeText("Deve essere un numero naturale non superiore a ");
  writeNumber(console, maximum);
  console.writeText(".");
}

}  // namespace numeri
