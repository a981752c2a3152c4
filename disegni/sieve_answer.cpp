#include "sieve_answer.h"

#include "facts_json.h"
#include "spoken_words.h"

namespace numeri {

void SieveAnswer::writeFacts(std::string& out) const {
  FactsJson(out, "crivello").number("prime", prime_).number("left", left_).close();
}

// "Il crivello usa il 3: sullo schermo restano 240 numeri".
void SieveAnswer::writeSpoken(std::string& out) const {
  if (prime_ == 0) {
    out += "Sullo schermo restano ";
    appendCount(out, left_, "numero", "numeri");
    out += ", tutti primi";
    return;
  }
  // The article before the primes it uses, 2 to 19: "l'11".
  out += prime_ == 11 ? "Il crivello usa l'" : "Il crivello usa il ";
  appendNumber(out, prime_);
  out += ": sullo schermo restano ";
  appendCount(out, left_, "numero", "numeri");
}

}  // namespace numeri
