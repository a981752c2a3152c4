// periodo from the command line: "1/12 = 0,08(3); antiperiodo 2, periodo 1".
#pragma once

#include <span>

#include "line_output.h"
#include "program_basics.h"

namespace numeri {

// Reads arguments[0] and arguments[1] without looking at the count, so two must be present.
void answerPeriodo(std::span<char* const> arguments, LineOutput& out);

// In the second example 22 leaves remainder 1 after the quotient 3, and 1 comes back after six
// digits, so there is no pre-period.
inline constexpr LineForm PeriodoLine{
    "N D", 2, 2,
    "Con numeratore e denominatore come argomenti non dialoga: scrive su una riga\n"
    "lo sviluppo decimale della frazione, con il periodo tra parentesi, e le\n"
    "lunghezze dell'antiperiodo e del periodo, e termina.\n\n"
    "Esempi:\n"
    "  periodo 1 12         1/12 = 0,08(3); antiperiodo 2, periodo 1\n"
    "  periodo 22 7         22/7 = 3,(142857); antiperiodo 0, periodo 6\n",
    answerPeriodo};

}  // namespace numeri
