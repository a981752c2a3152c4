// The ten programs the launcher offers: the key that starts each, the name of
// its executable and one line about it (CP437). Fixed here, so that the
// launcher never runs a name it was given.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cp437.h"

namespace numeri {

struct SuiteProgram {
  std::uint8_t key;
  std::string_view name;
  std::string_view description;
};

inline constexpr std::array<SuiteProgram, 10> SuitePrograms{{
    {'1', "fattori", "La scomposizione di un numero in fattori primi"},
    {'2', "divisori", "Tutti i divisori di un numero"},
    {'3', "periodo", "Periodo e antiperiodo di una frazione"},
    {'4', "sviluppo", "Lo sviluppo decimale di una frazione"},
    {'5', "diffquad", "Un numero come differenza di due quadrati"},
    {'6', "crivello", "Il crivello di Eratostene, da 2 a 480"},
    {'7', "quadcifre", "La somma dei quadrati delle cifre, ripetuta"},
    {'8', "cubicifre", "La somma dei cubi delle cifre, ripetuta"},
    {'9', "treenne", "La congettura del 3n+1"},
    {'0', "indovina", "Il computer indovina il numero che hai pensato"},
}};

}  // namespace numeri
