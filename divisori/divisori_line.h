// divisori from the command line: "12 (6 divisori): 1 2 3 4 6 12", one line
// per number.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "line_output.h"
#include "prime_table.h"
#include "program_basics.h"

namespace numeri {

// Reads the prime table from the given directories once, then answers the arguments in turn with
// that one table.
void answerDivisori(std::span<char* const> arguments, LineOutput& out,
                    const std::vector<std::filesystem::path>& primeFileDirectories);

inline constexpr LineForm DivisoriLine{
    "N...", 1, 0,
    "Con dei numeri come argomenti non dialoga: scrive su una riga per ciascuno\n"
    "quanti sono i suoi divisori e l'elenco in ordine crescente, e termina.\n\n"
    "Esempi:\n"
    "  divisori 12          12 (6 divisori): 1 2 3 4 6 12\n"
    "  divisori 7 '$10'     7 (2 divisori): 1 7\n"
    "                       16 (5 divisori): 1 2 4 8 16\n",
    [](std::span<char* const> arguments, LineOutput& out) {
      // The lambda captures nothing, so the directories are looked up inside it at each call; a
      // caller with directories of its own calls answerDivisori directly.
      answerDivisori(arguments, out, standardPrimeFileDirectories());
    }};

}  // namespace numeri
