// treenne from the command line: "6 → 3 → 10 → 5 → 16 → 8 → 4 → 2 → 1", one
// line per start.
#pragma once

#include <span>

#include "line_output.h"
#include "program_basics.h"

namespace numeri {

// A refused argument does not keep the later ones from an answer: for sei, 2147483648 and 2 the
// line "2 → 1" is still written.
void answerTreenne(std::span<char* const> arguments, LineOutput& out);

// Holds the address of answerTreenne, which must therefore be declared above; Treenne::Info points
// to this object in turn.
inline constexpr LineForm TreenneLine{
    "N...", 1, 0,
    "Con dei numeri come argomenti non dialoga: scrive su una riga per ciascuno\n"
    "la successione del 3n+1 che parte da quel numero, fino a 1, e termina.\n"
    "Quando il passo seguente supera 2147483647, la riga finisce con\n"
    "\"(Si supera MaxLongInt)\".\n\n"
    "Esempi:\n"
    "  treenne 6            6 → 3 → 10 → 5 → 16 → 8 → 4 → 2 → 1\n"
    "  treenne 1 -7         1\n"
    "                       -7\n",
    answerTreenne};

}  // namespace numeri
