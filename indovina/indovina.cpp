#include "indovina.h"

#include "ask_ancora.h"
#include "cp437.h"
#include "text_io.h"

namespace numeri {

namespace {

// One key, read whole: an extended key's scan code is taken with it, so that
// it never counts as a further key.
std::uint8_t readWholeKey(Console& console) {
  const std::uint8_t key = console.readKey();
  if (key == 0) console.readKey();
  return key;
}

}  // namespace

void Indovina::run(Console& console) {
  do {
    explainGame(console);
    askQuestions(console);
    console.writeLine();
    console.writeText("Avevi pensato il numero ");
    writeNumber(console, low_);
    console.writeLine();
    console.writeLine();
    console.answer(answer_);
  } while (!askAncora(console, AnswerBeside));
}

void Indovina::explainGame(Console& console) {
  console.clearScreen();
  console.writeText("Pensa un numero tra ");
  writeNumber(console, Lowest);
  console.writeText(" e ");
  writeNumber(console, Highest);
  console.writeText(", poi premi un tasto:");
  console.writeLine();
  console.writeText("l'elaboratore scoprirà qual è facendoti al più "_cp);
  writeNumber(console, MostQuestions);
  console.writeText(" domande.");
  console.writeLine();
  // Any key starts the game; it is no answer.
  readWholeKey(console);
  console.writeLine();
}

// Bisection on [low, high]: every range left is exactly the numbers that fit
// the answers so far, so it never empties, whatever the answers.
void Indovina::askQuestions(Console& console) {
  low_ = Lowest;
  high_ = Highest;
  answer_.start(low_, high_);
  while (low_ != high_) {
    mid_ = static_cast<std::int16_t>((low_ + high_) / 2);
    console.writeText("Il numero che hai pensato è maggiore di "_cp);
    writeNumber(console, mid_);
    console.writeText("? (S/N) ");
    key_ = readWholeKey(console);
    const bool yes = key_ == 's' || key_ == 'S';
    if (yes) {
      low_ = static_cast<std::int16_t>(mid_ + 1);
      console.writeText("Sì"_cp);
    } else {
      high_ = mid_;
      console.writeText("No");
    }
    console.writeLine();
    answer_.add({mid_, yes, low_, high_});
  }
}

}  // namespace numeri
