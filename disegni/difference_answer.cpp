/*
 * Passes the number and its two parallel lists to FactsJson as diffquad.
 */
#include "difference_answer.h"

#include "facts_json.h"

namespace numeri {

void DifferenceAnswer::writeFacts(std::string& out) const {
  FactsJson(out, "diffquad").number("n", n_).pairs("expressions", larger(), smaller()).close();
}

}  // namespace numeri
