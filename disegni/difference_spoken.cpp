#include "difference_answer.h"
#include "spoken_words.h"

namespace numeri {

namespace {

constexpr std::size_t MostSaid = 6;

}  // namespace

// "15 si scrive in 2 modi come differenza di due quadrati: 4 al quadrato
// meno 1 al quadrato; 8 al quadrato meno 7 al quadrato".
void DifferenceAnswer::writeSpoken(std::string& out) const {
  const auto a = larger();
  const auto b = smaller();
  appendNumber(out, n_);
  if (a.empty()) {
    out += " non si scrive come differenza di due quadrati";
    return;
  }
  out += " si scrive in ";
  appendCount(out, static_cast<std::int64_t>(a.size()), "modo", "modi");
  out += " come differenza di due quadrati: ";
  for (std::size_t i = 0; i < a.size() && i < MostSaid; ++i) {
    if (i > 0) out += "; ";
    appendNumber(out, a[i]);
    out += " al quadrato meno ";
    appendNumber(out, b[i]);
    out += " al quadrato";
  }
  if (a.size() > MostSaid) {
    out += "; e altri ";
    appendNumber(out, static_cast<std::int64_t>(a.size() - MostSaid));
    out += ", nel testo";
  }
}

}  // namespace numeri
