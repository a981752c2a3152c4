#include "guess_answer.h"
#include "spoken_words.h"

namespace numeri {

// "Avevi pensato il numero 37, trovato con 7 domande".
void GuessAnswer::writeSpoken(std::string& out) const {
  out += "Avevi pensato il numero ";
  appendNumber(out, number());
  out += ", trovato con ";
  appendCount(out, count_, "domanda", "domande");
}

}  // namespace numeri
