#include "diffquad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

const char* const Title = "LE ESPRESSIONI DI UN NUMERO COME DIFFERENZA DI DUE QUADRATI";

std::string summary(int count, int n) {
  return "Ho trovato " + std::to_string(count) + " espressioni di " + std::to_string(n) +
         " come differenza di due quadrati.";
}

TEST(Diffquad, ListsEveryExpressionThenTheCount) {
  struct Case {
    int n;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, {"1 = 1²-0²"}},
      {2, {}},
      {3, {"3 = 2²-1²"}},
      {4, {"4 = 2²-0²"}},
      {6, {}},
      {9, {"9 = 3²-0²", "9 = 5²-4²"}},
      {15, {"15 = 4²-1²", "15 = 8²-7²"}},
      {97, {"97 = 49²-48²"}},
      {92680,
       {"92680 = 401²-261²", "92680 = 697²-627²", "92680 = 1669²-1641²", "92680 = 2327²-2307²",
        "92680 = 3317²-3303²", "92680 = 4639²-4629²", "92680 = 11587²-11583²",
        "92680 = 23171²-23169²"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ScriptedConsole s;
    s.type(std::to_string(c.n) + "\n");
    EXPECT_FALSE(s.runProgram<Diffquad>());  // keys run out at the repeat question
    EXPECT_EQ(s.row(1), Title);
    EXPECT_EQ(s.row(4), "Che numero ? (max=92680) " + std::to_string(c.n));
    EXPECT_EQ(s.row(5), "");
    int row = 6;
    for (const std::string& line : c.lines) EXPECT_EQ(s.row(row++), line);
    EXPECT_EQ(s.row(row++), "");
    EXPECT_EQ(s.row(row++), summary(static_cast<int>(c.lines.size()), c.n));
    EXPECT_EQ(s.row(row++), "");
    EXPECT_EQ(s.row(row++), "");
    EXPECT_EQ(s.row(row), "Ancora? (s/n)");
    EXPECT_EQ(s.cursorRow(), row);
    EXPECT_EQ(s.cursorColumn(), 15);
  }
}

TEST(Diffquad, SquareSignIsCodePage437) {
  ScriptedConsole s;
  s.type("3\n");
  s.runProgram<Diffquad>();
  EXPECT_EQ(s.cell(6, 6).ch, 253);
  EXPECT_EQ(s.cell(9, 6).ch, 253);
}

TEST(Diffquad, MostExpressionsScrollTheTitleAway) {
  ScriptedConsole s;
  s.type("80640\n");
  s.runProgram<Diffquad>();
  // 42 lines from row 6 and the rows after them push 27 rows off the top.
  EXPECT_EQ(s.row(1), "80640 = 702²-642²");
  EXPECT_EQ(s.row(20), "80640 = 20161²-20159²");
  EXPECT_EQ(s.row(21), "");
  EXPECT_EQ(s.row(22), summary(42, 80640));
  EXPECT_EQ(s.row(25), "Ancora? (s/n)");
}

TEST(Diffquad, RefusesWhatItCannotSearch) {
  for (const char* typed : {"92681", "0", "-5", "abc", "2147483648", "$80000000"}) {
    SCOPED_TRACE(typed);
    ScriptedConsole s;
    s.type(std::string(typed) + "\n");
    s.runProgram<Diffquad>();
    EXPECT_EQ(s.row(6), "Deve essere un numero naturale non superiore a 92680.");
    EXPECT_EQ(s.row(7), "");
    EXPECT_EQ(s.row(8), "Ancora? (s/n)");
    EXPECT_EQ(s.screen().lastTextRow(), 8);
  }
}

TEST(Diffquad, EachPassDropsTheRestOfItsLineAndTheLastEndsTheLine) {
  ScriptedConsole s;
  s.type("15 9\ns3\nn");
  EXPECT_TRUE(s.runProgram<Diffquad>());
  EXPECT_EQ(s.row(4), "Che numero ? (max=92680) 3");
  EXPECT_EQ(s.row(6), "3 = 2²-1²");
  EXPECT_EQ(s.row(11), "Ancora? (s/n)");
  EXPECT_EQ(s.cursorRow(), 12);
  EXPECT_EQ(s.cursorColumn(), 1);
}

}  // namespace
}  // namespace numeri
