/*
 * Reads back the digits kept and writes the expansion's facts.
 */
#include "expansion_answer.h"

#include <algorithm>

#include "facts_json.h"

namespace numeri {

// written_ counts every digit but the buffer holds 32, so 5 digits give a view of 5 and 100 give
// 32.
std::string_view ExpansionAnswer::firstDigits() const {
  return {firstDigits_.data(), static_cast<std::size_t>(std::min(written_, FirstDigitsKept))};
}

void ExpansionAnswer::writeFacts(std::string& out) const {
  FactsJson(out, "sviluppo")
      .number("n", n_)
      .number("d", d_)
      .number("digits", digitsAsked_)
      .number("quotient", quotient_)
      .digits("first", firstDigits())
      .numbers("counts", counts_)
      .close();
}

}  // namespace numeri
