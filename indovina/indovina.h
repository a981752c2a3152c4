// indovina: the computer finds, by bisection, a number the user thinks of.
#pragma once

#include <cstdint>

#include "console.h"
#include "guess_answer.h"
#include "program_basics.h"

namespace numeri {

class Indovina {
 public:
  static constexpr ProgramInfo Info{
      "indovina", "Indovina con al più 7 domande il numero da 0 a 100 che hai pensato."};

  void run(Console& console);

 private:
  static constexpr std::int16_t Lowest = 0;
  static constexpr std::int16_t Highest = 100;
  // Halving 101 numbers, the larger half each time, reaches one in 7 questions.
  static constexpr std::int16_t MostQuestions = 7;

  void explainGame(Console& console);
  void askQuestions(Console& console);

  std::int16_t low_ = Lowest;
  std::int16_t high_ = Highest;
  std::int16_t mid_ = 0;
  std::uint8_t key_ = 0;
  GuessAnswer answer_;
};

}  // namespace numeri
