/*
 * Hands FactsJson the number, its prime factors paired with their exponents, and the divisors.
 */
#include "divisors_answer.h"

#include "facts_json.h"

namespace numeri {

void DivisorsAnswer::writeFacts(std::string& out) const {
  FactsJson(out, "divisori")
      .number("n", number())
      .pairs("factors", factors_, exponents_)
      .numbers("divisors", divisors_)
      .close();
}

}  // namespace numeri
