// sviluppo from the command line: "22/7 = 3,14285", the digits streamed as
// they come.
#pragma once

#include <span>

#include "line_output.h"
#include "program_basics.h"

namespace numeri {

void answerSviluppo(std::span<char* const> arguments, LineOutput& out);

inline constexpr LineForm SviluppoLine{
    "N D K", 3, 3,
    "Con numeratore, denominatore e numero di cifre decimali come argomenti non\n"
    "dialoga: scrive su una riga lo sviluppo della frazione con quel numero di\n"
    "cifre decimali, e termina.\n\n"
    "Esempi:\n"
    "  sviluppo 22 7 5      22/7 = 3,14285\n"
    "  sviluppo 1 '$40' 8   1/64 = 0,01562500\n",
    answerSviluppo};

}  // namespace numeri
