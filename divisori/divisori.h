// divisori: every divisor of a natural number in increasing order, built from
// its prime factorization and sorted by exchange passes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "console.h"
#include "cp437.h"
#include "divisori_line.h"
#include "one_based_table.h"
#include "prime_table.h"
#include "program_basics.h"

namespace numeri {

// Every natural number divides 0: there is no list to write.
inline constexpr std::string_view ZeroDivisorsSentence =
    "Ogni numero naturale diverso da 0 divide 0: i divisori di 0 sono infiniti."_cp;

class Divisori {
 public:
  static constexpr ProgramInfo Info{
      .name = "divisori",
      .summary = "Elenca in ordine crescente tutti i divisori di un numero naturale.",
      .lineForm = &DivisoriLine};
  // Up to 2147483647 a number has at most 9 distinct prime factors and 1600 divisors.
  static constexpr int FactorBound = 100;
  static constexpr int DivisorBound = 5000;

  Divisori() = default;
  explicit Divisori(std::vector<std::filesystem::path> primeFileDirectories)
      : primeFileDirectories_(std::move(primeFileDirectories)) {}

  void run(Console& console);

  // The procedures and the values they share are public, so that tests can
  // follow one computation step by step.

  // The prompt, then n; false when what was typed is not a natural number.
  bool askDivisorNumber(Console& console);
  void computeDivisors();
  // Fills FactorTable, ExponentTable, FactorCount and DivisorCount, dividing n down.
  void factorizeNumber();
  // DivisorTable[1..count]: every divisor of the product of the first j prime powers.
  void generateDivisors(std::int16_t j, std::int16_t& count);
  void sortDivisors();
  void writeDivisors(Console& console);

  std::int32_t n = 0;
  OneBasedTable<std::int32_t, FactorBound> FactorTable;
  OneBasedTable<std::int32_t, FactorBound> ExponentTable;
  std::int16_t FactorCount = 0;
  OneBasedTable<std::int32_t, DivisorBound> DivisorTable;
  std::int16_t DivisorCount = 0;
  PrimeTable primeTable;

 private:
  // The list, or the line that stands instead of it, starts two rows below the prompt.
  static void startResult(Console& console);

  std::vector<std::filesystem::path> primeFileDirectories_ = standardPrimeFileDirectories();
};

}  // namespace numeri
