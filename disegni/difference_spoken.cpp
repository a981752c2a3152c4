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
  sayNumber(out, n_);
  if (a.empty()) {
    out += " non si scrive come differenza di due quadrati";
    return;
  }
  out += " si scrive in ";
  sayCount(out, static_cast<std::int64_t>(a.size()), "modo", "modi");
  out += " come differenza di due quadrati: ";
  for (std::size_t i = 0; i < a.size() && i < MostSaid; ++i) {
    if (i > 0) out += "; ";
    sayNumber(out, a[i]);
    out += " al quadrato meno ";
    sayNumber(out, b[i]);
    out += " al quadrato";
  }
  if (a.size() > MostSaid) {
    out += "; e altri ";
    sayNumber(out, static_cast<std::int64_t>(a.size() - MostSaid));
    out += ", nel testo";
  }
}

}  // namespace numeri
