#include "cycle_answer.h"
#include "spoken_words.h"

namespace numeri {

// "7, 49, 97, 130, 10 e 1: finisce in 1, che dà ancora 1"; or in the cycle
// of its last value.
void CycleAnswer::writeSpoken(std::string& out) const {
  appendList(out, values());
  const auto cycle = this->cycle();
  if (cycle.empty()) return;
  if (cycle.size() == 1) {
    out += ": finisce in ";
    appendNumber(out, cycle[0]);
    out += ", che dà ancora ";
    appendNumber(out, cycle[0]);
    return;
  }
  out += ": finisce nel ciclo ";
  appendList(out, cycle);
  out += ", che torna a ";
  appendNumber(out, cycle[0]);
}

}  // namespace numeri
