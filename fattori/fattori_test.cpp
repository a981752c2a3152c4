#include "fattori.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "prime_table_fixture.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// Runs fattori on the keys queued so far, with the table of the build tree.
bool runFattori(ScriptedConsole& s) {
  auto program = std::make_unique<Fattori>(testing::builtPrimeFileDirectories());
  return s.run([&](Console& console) { program->run(console); });
}

const std::string Rule = "Deve essere un numero naturale non superiore a 2147483647.";

TEST(Fattori, WritesTheFactorsWithRaisedExponents) {
  struct Case {
    const char* typed;
    const char* exponents;  // row 9
    const char* factors;    // row 10
  };
  const Case cases[] = {
      {"1", "", "1 ="},
      {"0", "", "0 = 0"},
      {"2", "", "2 = 2"},
      {"4", "     2", "4 = 2"},
      {"12", "      2", "12 = 2 *3"},
      {"14", "", "14 = 2*7"},
      {"360", "       3  2", "360 = 2 *3 *5"},
      {"1073741824", "              30", "1073741824 = 2"},
      {"2147483647", "", "2147483647 = 2147483647"},
      {"2147483578", "", "2147483578 = 2*1073741789"},
      {"2095133040", "              4  4", "2095133040 = 2 *3 *5*7*11*13*17*19"},
      {"2147117569", "                  2", "2147117569 = 46337"},
      {"+$100", "       8", "256 = 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedConsole s;
    s.type(std::string(c.typed) + "\n");
    EXPECT_FALSE(runFattori(s));  // the keys run out at the question
    EXPECT_EQ(s.row(9), c.exponents);
    EXPECT_EQ(s.row(10), c.factors);
    EXPECT_EQ(s.row(12), "Ancora? (s/n)");
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cursorRow(), 13);
    for (int row : {1, 8, 11, 13}) EXPECT_EQ(s.row(row), "") << row;
  }
}

TEST(Fattori, PromptsOnTheFirstRow) {
  ScriptedConsole s;
  EXPECT_FALSE(runFattori(s));
  EXPECT_EQ(s.row(1), "Che numero? (max=2147483647)");
  EXPECT_EQ(s.cursorColumn(), 30);
  EXPECT_EQ(s.cursorRow(), 1);
}

TEST(Fattori, ASecondNumberOnTheLineIsTakenByTheNextPass) {
  ScriptedConsole s;
  s.type("12 15\ns");
  EXPECT_FALSE(runFattori(s));
  EXPECT_EQ(s.row(10), "15 = 3*5");
  EXPECT_EQ(s.row(12), "Ancora? (s/n)");
}

TEST(Fattori, RefusesWhatIsNotANaturalNumberAndGoesOn) {
  for (const char* typed : {"-5", "abc", "99999999999", "$FFFFFFFF", "12x"}) {
    SCOPED_TRACE(typed);
    ScriptedConsole s;
    // The rest of the refused line is dropped: the next pass waits for input.
    s.type(std::string(typed) + " 7\ns");
    EXPECT_FALSE(runFattori(s));
    EXPECT_EQ(s.row(1), "Che numero? (max=2147483647)");
    EXPECT_EQ(s.cursorColumn(), 30);
    EXPECT_EQ(s.cursorRow(), 1);

    ScriptedConsole once;
    once.type(std::string(typed) + "\n");
    EXPECT_FALSE(runFattori(once));
    EXPECT_EQ(once.row(9), "");
    EXPECT_EQ(once.row(10), Rule);
    EXPECT_EQ(once.row(12), "Ancora? (s/n)");
  }
}

TEST(Fattori, EndsWithTheFarewellOnRow21) {
  ScriptedConsole s;
  s.type("360\nxS6\nn");
  EXPECT_TRUE(runFattori(s));
  EXPECT_EQ(s.row(10), "6 = 2*3");
  EXPECT_EQ(s.row(12), "Ancora? (s/n)");
  EXPECT_EQ(s.row(13), "");
  EXPECT_EQ(s.row(21), "Grazie per aver usato questo programma.");
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 22);
}

}  // namespace
}  // namespace numeri
