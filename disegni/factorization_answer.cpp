/*
 * Passes the number and its factors, paired with exponents, to FactsJson.
 */
#include "factorization_answer.h"

#include "facts_json.h"

namespace numeri {

void FactorizationAnswer::writeFacts(std::string& out) const {
  FactsJson(out, "fattori").number("n", n_).pairs("factors", factors(), exponents()).close();
}

}  // namespace numeri
