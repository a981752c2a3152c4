#include "natural_number.h"

#include "text_io.h"

namespace numeri {

std::optional<std::int32_t> readNaturalNumber(Console& console) {
  const auto number = readNumber(console);
  if (isNatural(number)) return number;
  // What was typed after a refused word is not taken as the next answer.
  discardLine(console);
  return std::nullopt;
}

std::string_view naturalNumberRefusal(std::optional<std::int32_t> number) {
  return isNatural(number) ? "" : NaturalNumberRule;
}

}  // namespace numeri
