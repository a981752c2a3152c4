/*
 * Says the divisors in words, in full up to MostSaid and otherwise by the two ends of the
 * increasing list.
 */
#include "divisors_answer.h"
#include "spoken_words.h"

namespace numeri {

namespace {

constexpr std::size_t MostSaid = 12;  // a longer list is said by its ends
constexpr std::size_t FirstSaid = 6;
constexpr std::size_t LastSaid = 2;

}  // namespace

// "12 ha 6 divisori: 1, 2, 3, 4, 6 e 12".
void DivisorsAnswer::writeSpoken(std::string& out) const {
  appendNumber(out, number());
  out += " ha ";
  appendCount(out, static_cast<std::int64_t>(divisors_.size()), "divisore", "divisori");
  out += ": ";
  if (divisors_.size() <= MostSaid) {
    appendList(out, divisors_);
    return;
  }
  // More than 12 divisors remain here, so the 6 first and 2 last can't overlap: 120 has 16 and
  // ends with "60 e 120".
  for (std::size_t i = 0; i < FirstSaid; ++i) {
    appendNumber(out, divisors_[i]);
    out += ", ";
  }
  out += "e così via fino a ";
  appendList(out, divisors_.last(LastSaid));
  out += "; sono tutti nel testo";
}

}  // namespace numeri
