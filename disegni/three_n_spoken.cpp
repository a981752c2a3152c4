/*
 * Tells the sequence as one sentence built piece by piece: the values when few, then the climb,
 * then how it ends. It needs at least one value.
 */
#include "spoken_words.h"
#include "three_n_answer.h"

namespace numeri {

namespace {

constexpr std::size_t MostSaid = 12;  // a longer sequence is told by its climb

}  // namespace

// "3, 10, 5, 16, 8, 4, 2 e 1: la successione di 3 sale fino a 16 al passo 3
// e arriva a 1 dopo 7 passi".
void ThreeNAnswer::writeSpoken(std::string& out) const {
  const auto values = this->values();
  const auto steps = static_cast<std::int64_t>(values.size()) - 1;
  const std::int32_t last = values.back();
  // The start itself cannot be stepped from, so there is no climb to tell.
  if (overflow_ && steps == 0) {
    appendNumber(out, last);
    out += " è dispari e 3n+1 supererebbe il più grande intero: Si supera MaxLongInt";
    return;
  }
  if (values.size() <= MostSaid) {
    appendList(out, values);
    out += ": ";
  }
  out += "la successione di ";
  appendNumber(out, values[0]);
  // Step 0 means the sequence never rises above its start, and the climb is left out: "la
  // successione di 8 arriva a 1 dopo 3 passi".
  const int highest = highestStep();
  if (highest > 0) {
    out += " sale fino a ";
    appendNumber(out, values[static_cast<std::size_t>(highest)]);
    out += " al passo ";
    appendNumber(out, highest);
    out += " e";
  }
  if (steps == 0) {
    out += " si ferma subito";
  } else {
    // On overflow the value reached follows the count: "dopo 5 passi arriva a ...".
    out += overflow_ ? " dopo " : " arriva a 1 dopo ";
    appendCount(out, steps, "passo", "passi");
  }
  if (overflow_) {
    out += " arriva a ";
    appendNumber(out, last);
    out += ", dispari: 3n+1 supererebbe il più grande intero. Si supera MaxLongInt";
  }
  if (values.size() > MostSaid) out += "; i valori sono nel testo";
}

}  // namespace numeri
