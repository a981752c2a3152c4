/*
 * Lays out the rows around the prompt, which the caller writes between these two calls.
 */
#include "sequence_pass.h"

#include "text_io.h"

namespace numeri {

void writeHeading(Console& console, std::string_view title) {
  console.clearScreen();
  console.writeText(title);
  // The first end closes the title's row, the others leave two rows blank.
  console.writeLine();
  console.writeLine();
  console.writeLine();
}

std::optional<std::int32_t> readStartValue(Console& console) {
  const auto value = readNumber(console);
  console.writeLine();
  console.writeLine();
  return value;
}

}  // namespace numeri
