// diffquad: every way of writing a natural number as a difference of two squares.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "diffquad_line.h"
#include "difference_answer.h"
#include "program_basics.h"
#include "rounded_square_root.h"

namespace numeri {

// The largest n whose largest square searched, ((n + 1) div 2)², fits in 32 bits.
inline constexpr std::int32_t DiffquadMax = 92680;

// Calls found(a, b) for every way of writing n (1 ≤ n ≤ DiffquadMax) as
// a² − b², by increasing a from the smallest a with a² ≥ n up to (n + 1) div 2;
// returns how many it found.
template <class Found>
std::int16_t forEachExpression(std::int32_t n, Found&& found) {
  std::int16_t count = 0;
  std::int32_t start = roundedSquareRoot(n);
  if (start * start < n) ++start;
  const std::int32_t last = (n + 1) / 2;
  for (std::int32_t a = start; a <= last; ++a) {
    const std::int32_t d = a * a - n;
    const std::int32_t b = roundedSquareRoot(d);
    if (b * b != d) continue;
    ++count;
    found(a, b);
  }
  return count;
}

// "" for a number diffquad takes (a word that is not a number counts as 0),
// else the dialogue's rule (CP437).
std::string_view diffquadRefusal(std::optional<std::int32_t> n);

// The sentence after the list: "Ho trovato " count " espressioni di " n
// " come differenza di due quadrati."
inline constexpr std::string_view CountOpening = "Ho trovato ";
inline constexpr std::string_view CountMiddle = " espressioni di ";
inline constexpr std::string_view CountClosing = " come differenza di due quadrati.";

class Diffquad {
 public:
  static constexpr ProgramInfo Info{
      .name = "diffquad",
      .summary = "Scrive un numero in tutti i modi possibili come differenza di due quadrati.",
      .lineForm = &DiffquadLine};

  void run(Console& console);

 private:
  void askNumber(Console& console);
  void listExpressions(Console& console);

  std::int32_t n_ = 0;
  std::int16_t count_ = 0;
  DifferenceAnswer answer_;
};

}  // namespace numeri
