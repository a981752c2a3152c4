/*
 * Appends exponents and digit strings to a text in the form a voice reads well: exponents through
 * a table of ready phrases with a numeric fallback, digits one at a time up to a limit.
 */
#include "spoken_words.h"

#include <algorithm>
#include <array>

#include "words.h"

namespace numeri {

namespace {

// The feminine ordinals of the exponents a 32-bit number can have.
constexpr std::array<std::string_view, 31> Powers = {
    "", "", "al quadrato", "alla terza", "alla quarta", "alla quinta", "alla sesta",
    "alla settima", "all'ottava", "alla nona", "alla decima", "all'undicesima",
    "alla dodicesima", "alla tredicesima", "alla quattordicesima", "alla quindicesima",
    "alla sedicesima", "alla diciassettesima", "alla diciottesima", "alla diciannovesima",
    "alla ventesima", "alla ventunesima", "alla ventiduesima", "alla ventitreesima",
    "alla ventiquattresima", "alla venticinquesima", "alla ventiseiesima",
    "alla ventisettesima", "alla ventottesima", "alla ventinovesima", "alla trentesima",
};

}  // namespace

// The exponent is the index into Powers: 3 gives "alla terza", 30 the last phrase. 0, 1, negatives
// and 31 upwards take the numeric form below.
void sayPower(std::string& text, std::int32_t exponent) {
  if (exponent >= 2 && exponent < static_cast<std::int32_t>(Powers.size())) {
    text += Powers[static_cast<std::size_t>(exponent)];
    return;
  }
  text += "elevato alla ";
  appendNumber(text, exponent);
}

void sayDigits(std::string& text, std::string_view digits, std::size_t most) {
  const std::size_t said = std::min(digits.size(), most);
  for (std::size_t i = 0; i < said; ++i) {
    if (i > 0) text += ' ';
    text += digits[i];
  }
  // "142857" with most 3 becomes "1 4 2 …"; with most 6 it has no ellipsis.
  if (said < digits.size()) text += " …";
}

}  // namespace numeri
