/*
 * Plays the sieve on a scripted console and checks the screen it leaves: text, colours, blinking
 * and cursor. The keys are queued before the run, so a short queue stops the program at the wait
 * whose key is missing, and the screen then shows that step. Ten presses finish a run: one for the
 * title, one for each of the eight primes from 2 to 19 and one at the end.
 */
#include "crivello.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

const std::string Prompt = "Premi un tasto per cancellare i multipli di ";
const std::string Final = "Tutti i numeri rimasti sullo schermo sono primi!     Premi un tasto per finire";

// k right-aligned in its 4-column cell.
std::string cellText(int k) {
  const std::string digits = std::to_string(k);
  // The subtraction is unsigned, so k must have at most four digits; the grid ends at 480.
  return std::string(4 - digits.size(), ' ') + digits;
}

// The grid row as drawn, numbers 20(row − 1) + 1 to 20·row, the cell of 1 blank.
std::string gridRow(int row) {
  std::string text;
  for (int k = 20 * (row - 1) + 1; k <= 20 * row; ++k) text += k == 1 ? "    " : cellText(k);
  return text;
}

int columnOf(int k) { return cellColumn(static_cast<std::int16_t>(k)); }
int rowOf(int k) { return cellRow(static_cast<std::int16_t>(k)); }

// What the cell of k shows now.
std::string screenCell(const ScriptedConsole& s, int k) {
  // The padding keeps substr in range when the row's text ends before the cell; the last cell of a
  // row starts at column 77.
  return s.screen().rowText(rowOf(k)).append(80, ' ').substr(static_cast<std::size_t>(columnOf(k) - 1), 4);
}

// The colours of the last column of k's cell, where every number has a digit.
const Cell& digitCell(const ScriptedConsole& s, int k) { return s.cell(columnOf(k) + 3, rowOf(k)); }

// Runs crivello with the given number of key presses (the title screen takes the first).
ScriptedConsole& runWithPresses(ScriptedConsole& s, int presses) {
  s.type(std::string(static_cast<std::size_t>(presses), 'x'));
  s.runProgram<Crivello>();
  return s;
}

TEST(Crivello, Cells) {
  // 481, 483 and 494 lie past the grid: they are the last products that 13, 7 and 19 reach (13 ·
  // 37, 7 · 69, 19 · 26) and must land on row 25. For 494, 493 mod 20 = 13 gives column 13 · 4 + 1
  // = 53.
  const struct {
    int k, column, row;
  } cases[] = {{1, 1, 1}, {2, 5, 1}, {20, 77, 1}, {21, 1, 2}, {479, 73, 24},
               {480, 77, 24}, {481, 1, 25}, {483, 9, 25}, {494, 53, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(columnOf(c.k), c.column);
    EXPECT_EQ(rowOf(c.k), c.row);
  }
}

TEST(Crivello, IsPrime) {
  for (int k : {2, 3, 5, 7, 19, 23, 29, 359, 479}) EXPECT_TRUE(isPrime(static_cast<std::int16_t>(k))) << k;
  // 4, 9, 25, 49 and 361 are squares of primes, which would pass as primes if the trial division
  // stopped short of d · d = k.
  for (int k : {4, 6, 9, 25, 49, 91, 361, 437, 480}) EXPECT_FALSE(isPrime(static_cast<std::int16_t>(k))) << k;
}

TEST(Crivello, TitleScreenFirst) {
  ScriptedConsole s;
  EXPECT_FALSE(s.runProgram<Crivello>());
  EXPECT_EQ(s.screen().rowText(10).find("Il crivello di Eratostene"), 26u);
  EXPECT_NE(s.row(12).find("(C)1988 "), std::string::npos);
  EXPECT_EQ(s.screen().rowText(22).find("Premi un tasto per iniziare"), 25u);
}

TEST(Crivello, GridAndTheWaitForTwo) {
  ScriptedConsole s;
  runWithPresses(s, 1);
  std::string grid;
  for (int row = 1; row <= 24; ++row) grid += gridRow(row) + "\n";
  EXPECT_EQ(s.text(), grid + std::string(16, ' ') + Prompt + "2\n");
  EXPECT_EQ(s.row(1).substr(0, 8), "       2");
  EXPECT_EQ(s.row(24).substr(72), " 479 480");
  for (int column = 1; column <= 4; ++column) EXPECT_EQ(s.cell(column, 1).ch, ' ');

  // The number is rewritten with its padding, so all four columns of the cell take the new colour,
  // not just the one with the digit.
  for (int column = 5; column <= 8; ++column) {
    EXPECT_EQ(s.cell(column, 1).foreground(), Yellow);
    EXPECT_TRUE(s.cell(column, 1).blinks());
  }
  EXPECT_EQ(s.cell(9, 1).foreground(), LightGrey);
  EXPECT_FALSE(s.cell(9, 1).blinks());
  EXPECT_EQ(s.cell(80, 24).foreground(), LightGrey);

  EXPECT_EQ(s.cell(17, 25).foreground(), Yellow);
  EXPECT_FALSE(s.cell(17, 25).blinks());
  // The prompt starts at column 17 and has 44 characters, so the 2 stands in column 61 and the
  // cursor just after it.
  EXPECT_EQ(s.cursorColumn(), 62);
  EXPECT_EQ(s.cursorRow(), 25);
}

TEST(Crivello, EachPressBlanksTheMultiplesOfOnePrime) {
  const struct {
    int presses;
    int prime;        // the one the program now waits for
    int previous;     // back in light grey, its multiples blank
  } cases[] = {{2, 3, 2}, {3, 5, 3}, {5, 11, 7}, {8, 19, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prime);
    ScriptedConsole s;
    runWithPresses(s, c.presses);
    EXPECT_EQ(s.row(25), std::string(16, ' ') + Prompt + std::to_string(c.prime));
    EXPECT_TRUE(digitCell(s, c.prime).blinks());
    EXPECT_EQ(digitCell(s, c.prime).foreground(), Yellow);
    EXPECT_EQ(screenCell(s, c.previous), cellText(c.previous));
    EXPECT_FALSE(digitCell(s, c.previous).blinks());
    EXPECT_EQ(digitCell(s, c.previous).foreground(), LightGrey);
    for (int f = 2 * c.previous; f <= GridLast; f += c.previous) EXPECT_EQ(screenCell(s, f), "    ") << f;
    EXPECT_EQ(screenCell(s, 479), " 479");
  }
}

TEST(Crivello, FinalScreenShowsExactlyThePrimes) {
  ScriptedConsole s;
  s.type("x");
  s.pressExtended(72);  // any key will do, even one without a character
  s.type("       \n");
  EXPECT_TRUE(s.runProgram<Crivello>());
  EXPECT_EQ(s.device.keysLeft(), 0u);
  int primes = 0;
  for (int k = 2; k <= GridLast; ++k) {
    bool prime = true;
    // Divides by every smaller d instead of calling isPrime, so a mistake there cannot slip into
    // the expected grid.
    for (int d = 2; d < k; ++d) prime = prime && k % d != 0;
    SCOPED_TRACE(k);
    EXPECT_EQ(screenCell(s, k), prime ? cellText(k) : "    ");
    if (!prime) continue;
    ++primes;
    EXPECT_EQ(digitCell(s, k).foreground(), LightGrey);
    EXPECT_FALSE(digitCell(s, k).blinks());
  }
  EXPECT_EQ(primes, 92);
  EXPECT_EQ(s.row(25), Final);
  // The two sentences fill 53 + 25 = 78 columns, which leaves the cursor on column 79.
  for (int column = 1; column <= 78; ++column) EXPECT_EQ(s.cell(column, 25).foreground(), Yellow);
  EXPECT_EQ(s.cursorColumn(), 79);
  EXPECT_EQ(s.cursorRow(), 25);
}

}  // namespace
}  // namespace numeri
