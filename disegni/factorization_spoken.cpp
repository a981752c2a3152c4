#include "factorization_answer.h"
#include "spoken_words.h"

namespace numeri {

// "360 = 2 alla terza per 3 al quadrato per 5"; a prime is said to be one.
void FactorizationAnswer::writeSpoken(std::string& out) const {
  appendNumber(out, n_);
  if (count_ == 0) {
    out += " non ha fattori primi";
    return;
  }
  out += " = ";
  for (std::size_t i = 0; i < size(); ++i) {
    if (i > 0) out += " per ";
    appendNumber(out, factors_[i]);
    if (exponents_[i] >= 2) {
      out += ' ';
      sayPower(out, exponents_[i]);
    }
  }
  if (n_ >= 2 && count_ == 1 && exponents_[0] == 1) out += ": è un numero primo";
}

}  // namespace numeri
