// crivello: the sieve of Eratosthenes at work on a grid of the numbers 2 to 480.
#pragma once

#include <cstdint>

#include "console.h"
#include "program_basics.h"

namespace numeri {

inline constexpr std::int16_t GridLast = 480;

// Trial division by every d with d·d ≤ k, without stopping at the first divisor; k ≥ 2.
bool isPrime(std::int16_t k);
// Where the 4-column cell of k starts: 20 cells to a row from row 1.
std::int16_t cellColumn(std::int16_t k);
std::int16_t cellRow(std::int16_t k);
// How many numbers of the grid are left once the multiples of the primes
// below p are blanked (each from twice the prime on).
std::int16_t numbersLeftBefore(std::int16_t p);

class Crivello {
 public:
  static constexpr ProgramInfo Info{
      "crivello", "Mostra il crivello di Eratostene sui numeri da 2 a 480, un primo a ogni tasto."};

  void run(Console& console);

 private:
  void drawGrid(Console& console);
  void waitBeforeErasing(Console& console, std::int16_t p);
  void eraseMultiples(Console& console, std::int16_t p);
};

}  // namespace numeri
