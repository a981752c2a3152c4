// fattori from the command line: "360 = 2³ · 3² · 5", one line per number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "line_output.h"
#include "prime_table.h"
#include "program_basics.h"

namespace numeri {

// The tests hold it to a sentence in place of an equation for 0, and to "1 = 1" for 1.
void writeFactorizationLine(LineOutput& out, const PrimeTable& primes, std::int32_t n);

// The directories of the prime files are a parameter so that a caller can choose them: FattoriLine
// below passes the standard ones, the tests their own.
void answerFattori(std::span<char* const> arguments, LineOutput& out,
                   const std::vector<std::filesystem::path>& primeFileDirectories);

inline constexpr LineForm FattoriLine{
    "N...", 1, 0,
    "Con dei numeri come argomenti non dialoga: scrive la scomposizione di\n"
    "ciascuno su una riga e termina.\n\n"
    "Esempi:\n"
    "  fattori 360          360 = 2³ · 3² · 5\n"
    "  fattori 1001 '$FF'   1001 = 7 · 11 · 13\n"
    "                       255 = 3 · 5 · 17\n",
    [](std::span<char* const> arguments, LineOutput& out) {
      answerFattori(arguments, out, standardPrimeFileDirectories());
    }};

}  // namespace numeri
