#include "crivello.h"

#include <array>

#include "framed_screens.h"
#include "key_press.h"
#include "sieve_answer.h"
#include "text_io.h"

namespace numeri {

namespace {

constexpr int CellsPerRow = 20;
constexpr int CellWidth = 4;
constexpr int MessageRow = 25;
constexpr std::int16_t LastSievingPrime = 19;  // the largest prime whose square is below 480

// Columns 1..79 of the message row; column 80 is left alone, as writing there would scroll.
constexpr auto MessageRowBlanks = [] {
  std::array<char, ScreenColumns - 1> blanks{};
  blanks.fill(' ');
  return blanks;
}();

}  // namespace

bool isPrime(std::int16_t k) {
  bool flag = true;
  for (std::int16_t d = 2; d * d <= k; ++d)
    if (k % d == 0) flag = false;
  return flag;
}

std::int16_t cellColumn(std::int16_t k) {
  return static_cast<std::int16_t>((k - 1) % CellsPerRow * CellWidth + 1);
}

std::int16_t cellRow(std::int16_t k) { return static_cast<std::int16_t>((k - 1) / CellsPerRow + 1); }

std::int16_t numbersLeftBefore(std::int16_t p) {
  std::int16_t left = 0;
  for (std::int16_t k = 2; k <= GridLast; ++k) {
    bool blanked = false;
    for (std::int16_t q = 2; q < p && !blanked; ++q) blanked = isPrime(q) && k != q && k % q == 0;
    if (!blanked) ++left;
  }
  return left;
}

void Crivello::run(Console& console) {
  showTitleScreen(console, "Il crivello di Eratostene", 1988, authorCredits().signature);
  console.clearScreen();
  console.setTextColor(LightGrey);
  drawGrid(console);
  for (std::int16_t p = 2; p <= LastSievingPrime; ++p)
    if (isPrime(p)) eraseMultiples(console, p);
  if (console.takesAnswers()) console.answer(SieveAnswer(0, numbersLeftBefore(LastSievingPrime + 1)));
  console.setTextColor(Yellow);
  console.moveCursor(1, MessageRow);
  console.writeText("Tutti i numeri rimasti sullo schermo sono primi!     ");
  console.writeText("Premi un tasto per finire");
  // The final screen stays as it is.
  waitForKeyPress(console);
}

void Crivello::drawGrid(Console& console) {
  // One run from column 1 of row 1: the output wraps into the rows by itself and
  // 480, at the end of row 24, leaves the cursor on row 25 without scrolling.
  console.writeText("    ");
  for (std::int16_t k = 2; k <= GridLast; ++k) writeNumber(console, k, CellWidth);
}

void Crivello::waitBeforeErasing(Console& console, std::int16_t p) {
  console.setTextColor(Yellow);
  console.moveCursor(17, MessageRow);
  console.writeText("Premi un tasto per cancellare i multipli di ");
  writeNumber(console, p);
  waitForKeyPress(console);
  console.moveCursor(1, MessageRow);
  console.writeText({MessageRowBlanks.data(), MessageRowBlanks.size()});
}

void Crivello::eraseMultiples(Console& console, std::int16_t p) {
  console.setTextColor(Yellow + Blink);
  console.moveCursor(cellColumn(p), cellRow(p));
  writeNumber(console, p, CellWidth);
  if (console.takesAnswers()) console.answer(SieveAnswer(p, numbersLeftBefore(p)));
  waitBeforeErasing(console, p);
  // The first multiple that reaches 480 is blanked too; past the grid it falls
  // on row 25, already blank.
  std::int16_t m = 2;
  std::int16_t f = 0;
  do {
    f = static_cast<std::int16_t>(p * m);
    console.moveCursor(cellColumn(f), cellRow(f));
    console.writeText("    ");
    ++m;
  } while (f < GridLast);
  console.setTextColor(LightGrey);
  console.moveCursor(cellColumn(p), cellRow(p));
  writeNumber(console, p, CellWidth);
}

}  // namespace numeri
