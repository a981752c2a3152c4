// cubicifre from the command line: "12 → 9 → 729 → 1080 → 513 → 153", one
// line per start.
#pragma once

#include <span>

#include "line_output.h"
#include "program_basics.h"

namespace numeri {

// Offers the command-line form of the program as a constant that pairs its help text with the
// function that answers.
void answerCubicifre(std::span<char* const> arguments, LineOutput& out);

// The examples must follow cubeDigitSum: 12 gives 1 + 8 = 9, then 729. Cubicifre::Info keeps the
// address of this constant.
inline constexpr LineForm CubicifreLine{
    "N...", 1, 0,
    "Con dei numeri come argomenti non dialoga: scrive su una riga per ciascuno\n"
    "la successione che parte da quel numero, fino al valore che chiude il suo\n"
    "ciclo, e termina.\n\n"
    "Esempi:\n"
    "  cubicifre 12         12 → 9 → 729 → 1080 → 513 → 153\n"
    "  cubicifre 4 1000     4 → 64 → 280 → 520 → 133 → 55\n"
    "                       1000 → 1\n",
    answerCubicifre};

}  // namespace numeri
