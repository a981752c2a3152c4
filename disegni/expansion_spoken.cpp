#include "expansion_answer.h"
#include "spoken_words.h"

namespace numeri {

namespace {

constexpr std::size_t MostDigitsSaid = 24;

}  // namespace

// "sviluppo di 22 fratto 7 con 5 cifre: 3 virgola 1 4 2 8 5"; a long one by
// its first digits.
void ExpansionAnswer::writeSpoken(std::string& out) const {
  out += "sviluppo di ";
  appendNumber(out, n_);
  out += " fratto ";
  appendNumber(out, d_);
  out += " con ";
  appendCount(out, written_, "cifra", "cifre");
  out += ": ";
  appendNumber(out, quotient_);
  out += " virgola";
  if (written_ == 0) return;
  out += ' ';
  sayDigits(out, firstDigits(), MostDigitsSaid);
  if (static_cast<std::size_t>(written_) > MostDigitsSaid) out += ", le cifre sono nel testo";
}

}  // namespace numeri
