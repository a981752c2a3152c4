// fattori: the prime factorization of a natural number, with each exponent
// of 2 or more raised one row, like a superscript.
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "console.h"
#include "factorization_answer.h"
#include "fattori_line.h"
#include "prime_table.h"
#include "program_basics.h"

namespace numeri {

class Fattori {
 public:
  static constexpr ProgramInfo Info{
      .name = "fattori",
      .summary = "Scompone in fattori primi i numeri naturali.",
      .lineForm = &FattoriLine};
  static constexpr int FactorRow = 10;
  static constexpr int ExponentRow = 9;

  Fattori() = default;
  explicit Fattori(std::vector<std::filesystem::path> primeFileDirectories)
      : primeFileDirectories_(std::move(primeFileDirectories)) {}

  void run(Console& console);

 private:
  // p at the cursor on FactorRow, e (when 2 or more) raised on ExponentRow.
  void writeFactor(Console& console, std::int32_t p, std::int16_t e);
  // The factors of n (0 ≤ n) from the cursor on, joined by "*".
  void writeFactorization(Console& console, std::int32_t n);

  std::vector<std::filesystem::path> primeFileDirectories_ = standardPrimeFileDirectories();
  PrimeTable primeTable_;
  FactorizationAnswer answer_;
};

}  // namespace numeri
