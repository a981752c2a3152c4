/*
 * Writes the program's name, the values and the cycle as JSON facts.
 */
#include "cycle_answer.h"

#include "facts_json.h"

namespace numeri {

void CycleAnswer::writeFacts(std::string& out) const {
  FactsJson(out, program_).numbers("values", values()).numbers("cycle", cycle()).close();
}

}  // namespace numeri
