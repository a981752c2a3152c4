// diffquad from the command line: "15 = 4² − 1²", one line per expression,
// then the count.
#pragma once

#include <span>

#include "line_output.h"
#include "program_basics.h"

namespace numeri {

void answerDiffquad(std::span<char* const> arguments, LineOutput& out);

inline constexpr LineForm DiffquadLine{
    "N", 1, 1,
    "Con un numero come argomento non dialoga: scrive, una per riga, le\n"
    "espressioni del numero come differenza di due quadrati, poi quante sono,\n"
    "e termina.\n\n"
    "Esempi:\n"
    "  diffquad 15          15 = 4² − 1²\n"
    "                       15 = 8² − 7²\n"
    "                       Ho trovato 2 espressioni di 15 come differenza di due quadrati.\n"
    "  diffquad 2           Ho trovato 0 espressioni di 2 come differenza di due quadrati.\n",
    answerDiffquad};

}  // namespace numeri
