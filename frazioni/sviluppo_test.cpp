#include "sviluppo.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// Rows of one pass on a fresh screen: the three prompts on rows 4 to 6, the
// heading on row 8, the digits on row 10.
constexpr int DigitsRow = 10;

std::string answers(const std::string& n, const std::string& d, const std::string& k) {
  return n + "\n" + d + "\n" + k + "\n";
}

TEST(Sviluppo, CreditsScreenWaitsWithTheCursorHidden) {
  ScriptedConsole s;
  EXPECT_FALSE(s.runProgram<Sviluppo>());
  EXPECT_EQ(s.screen().rowText(10).find("SVILUPPO INGENUO DI UNA FRAZIONE"), 24u);
  EXPECT_EQ(s.row(22), "║" + std::string(32, ' ') + "Premi un tasto" + std::string(32, ' ') + "║");
  EXPECT_FALSE(s.screen().cursorVisible());
  EXPECT_EQ(s.cell(34, 22).foreground(), White);
}

TEST(Sviluppo, HeadingThenDigits) {
  const struct {
    const char *n, *d, *k, *digits;
  } cases[] = {
      {"1", "7", "10", "0,1428571428"},
      {"22", "7", "5", "3,14285"},
      {"1", "4", "5", "0,25000"},
      {"7", "1", "3", "7,000"},
      {"5", "2", "0", "2,"},
      {"5", "2", "-3", "2,"},
      {"0", "9", "4", "0,0000"},
      {"214748364", "214748365", "20", "0,99999999534338713125"},
      {"2147483647", "214748365", "20", "9,99999998603016139377"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    ScriptedConsole s;
    s.type(answers(c.n, c.d, c.k));  // the first key also ends the credits screen
    EXPECT_FALSE(s.runProgram<Sviluppo>());
    const std::string n = c.n, d = c.d, k = c.k;
    EXPECT_EQ(s.rows(3, 12), "\n"
                             "Numeratore? " + n + "\n"
                             "Denominatore? " + d + "\n"
                             "Quante cifre decimali? " + k + "\n"
                             "\n"
                             "Sviluppo decimale della frazione " + n + "/" + d + "\n"
                             "\n" +
                             c.digits + "\n"
                             "\n"
                             "Ancora? (s/n)\n");
    EXPECT_EQ(s.cursorColumn(), 15);
  }
}

TEST(Sviluppo, LongExpansionWrapsWithoutLineEnd) {
  ScriptedConsole s;
  s.type(answers("1", "3", "200"));
  s.runProgram<Sviluppo>();
  EXPECT_EQ(s.rows(DigitsRow, DigitsRow + 4), "0," + std::string(78, '3') + "\n" +
                                                  std::string(80, '3') + "\n" +
                                                  std::string(42, '3') + "\n"
                                                  "\n"
                                                  "Ancora? (s/n)\n");
}

TEST(Sviluppo, RefusesWhatItCannotComputeWith) {
  const std::string numerator = "Il numeratore deve essere un numero naturale non superiore a 2147483647.";
  const std::string denominator = "Il denominatore deve essere un numero naturale da 1 a 214748365.";
  const std::string digits =
      "Il numero di cifre decimali deve essere un intero non superiore a 2147483647.";
  const struct {
    std::string typed, message;
  } cases[] = {
      {answers("-1", "7", "3"), numerator},
      {answers("uno", "7", "3"), numerator},
      {answers("-1", "0", "x"), numerator},  // the first refused value is named
      {answers("1", "0", "3"), denominator},
      {answers("1", "-7", "3"), denominator},
      {answers("1", "214748366", "3"), denominator},
      {answers("1", "$FFFFFFFF", "3"), denominator},
      {answers("1", "7", "tre"), digits},
      {answers("1", "7", "2147483648"), digits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedConsole s;
    s.type(c.typed);
    EXPECT_FALSE(s.runProgram<Sviluppo>());
    EXPECT_EQ(s.rows(7, 10), "\n" + c.message + "\n"
                             "\n"
                             "Ancora? (s/n)\n");
    EXPECT_EQ(s.screen().lastTextRow(), 10);
  }
}

TEST(Sviluppo, EnterStartsAgainAndNoSaysGoodbye) {
  ScriptedConsole s;
  s.type(answers("1 2", "8", "3") + "\n" + answers("2", "3", "4") + "n");
  EXPECT_TRUE(s.runProgram<Sviluppo>());
  // The two passes and the farewell have pushed everything up by two rows.
  EXPECT_EQ(s.rows(2, 23),
            "Numeratore? 1 2\n"
            "Denominatore? 8\n"
            "Quante cifre decimali? 3\n"
            "\n"
            "Sviluppo decimale della frazione 1/8\n"
            "\n"
            "0,125\n"
            "\n"
            "Ancora? (s/n)\n"
            "\n"
            "\n"
            "Numeratore? 2\n"
            "Denominatore? 3\n"
            "Quante cifre decimali? 4\n"
            "\n"
            "Sviluppo decimale della frazione 2/3\n"
            "\n"
            "0,6666\n"
            "\n"
            "Ancora? (s/n)\n"
            "\n"
            "Grazie per aver usato questo programma!\n");
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 1);
}

}  // namespace
}  // namespace numeri
