// quadcifre from the command line: "7 → 49 → 97 → 130 → 10 → 1", one line per start.
#pragma once

#include <span>

#include "line_output.h"
#include "program_basics.h"

namespace numeri {

// Offers the command-line form of the program as a constant that pairs its help text with the
// function that answers.
void answerQuadcifre(std::span<char* const> arguments, LineOutput& out);

// The second example shows a negative start: the minus belongs to the number, and the sums after
// it are positive.
inline constexpr LineForm QuadcifreLine{
    "N...", 1, 0,
    "Con dei numeri come argomenti non dialoga: scrive su una riga per ciascuno\n"
    "la successione che parte da quel numero, fino a 1 o a 4, e termina.\n\n"
    "Esempi:\n"
    "  quadcifre 7          7 → 49 → 97 → 130 → 10 → 1\n"
    "  quadcifre 2 -12      2 → 4\n"
    "                       -12 → 5 → 25 → 29 → 85 → 89 → 145 → 42 → 20 → 4\n",
    answerQuadcifre};

}  // namespace numeri
