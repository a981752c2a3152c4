/*
 * Checks the fattori dialogue from typed keys to what it leaves behind. One group of tests
 * compares the console's text and cursor position after the run. The others read what the program
 * hands its device: the facts of each answer, the picture of the factor tree and the table of
 * divisions. A script that ends without an n runs out of keys, and the run then returns false.
 */
#include "fattori.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_reading.h"
#include "prime_table_fixture.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

bool runFattori(ScriptedConsole& s) { return testing::runWithBuiltPrimeTable<Fattori>(s); }

std::vector<std::string> answersOf(std::string_view typed) {
  return testing::answersOf<Fattori>(typed, testing::builtPrimeFileDirectories());
}

const std::string Rule = "Deve essere un numero naturale non superiore a 2147483647.";

// The screen of one answer: the exponents on row 9, the factors (or a
// refusal) on row 10, the question on row 12.
std::string answerScreen(const std::string& exponents, const std::string& factors) {
  // Eight line ends leave rows 1 to 8 empty, so the exponents fall on row 9.
  return std::string(8, '\n') + exponents + "\n" + factors + "\n"
         "\n"
         "Ancora? (s/n)\n";
}

TEST(Fattori, WritesTheFactorsWithRaisedExponents) {
  struct Case {
    const char* typed;
    const char* exponents;  // row 9
    const char* factors;    // row 10
  };
  // An exponent stands one column right of its factor, and the factor row is blank beneath it:
  // hence "2 *3 *5" for 360 but "2*7" for 14, where no exponent is written.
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
    EXPECT_EQ(s.text(), answerScreen(c.exponents, c.factors));
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cursorRow(), 13);
  }
}

TEST(Fattori, PromptsOnTheFirstRow) {
  ScriptedConsole s;
  EXPECT_FALSE(runFattori(s));
  // The prompt is 28 characters long, so a cursor in column 30 leaves one blank column before the
  // typed number.
  EXPECT_EQ(s.text(), "Che numero? (max=2147483647)\n");
  EXPECT_EQ(s.cursorColumn(), 30);
  EXPECT_EQ(s.cursorRow(), 1);
}

TEST(Fattori, ASecondNumberOnTheLineIsTakenByTheNextPass) {
  ScriptedConsole s;
  // The first pass takes 12 and leaves 15 on the line. The s answers the question, and the second
  // pass reads 15 without a new line being typed.
  s.type("12 15\ns");
  EXPECT_FALSE(runFattori(s));
  EXPECT_EQ(s.text(), answerScreen("", "15 = 3*5"));
}

TEST(Fattori, RefusesWhatIsNotANaturalNumberAndGoesOn) {
  // "12x" must be refused whole, not read as 12, and $FFFFFFFF must not wrap round to a 32-bit −1
  // or pass as a natural number.
  for (const char* typed : {"-5", "abc", "99999999999", "$FFFFFFFF", "12x"}) {
    SCOPED_TRACE(typed);
    ScriptedConsole s;
    // The rest of the refused line is dropped: the next pass waits for input.
    s.type(std::string(typed) + " 7\ns");
    EXPECT_FALSE(runFattori(s));
    EXPECT_EQ(s.text(), "Che numero? (max=2147483647)\n");
    EXPECT_EQ(s.cursorColumn(), 30);
    EXPECT_EQ(s.cursorRow(), 1);

    // In the run above the s has already led to a fresh prompt. Here the keys end at the question,
    // so the refusal is still on the screen.
    ScriptedConsole once;
    once.type(std::string(typed) + "\n");
    EXPECT_FALSE(runFattori(once));
    EXPECT_EQ(once.text(), answerScreen("", Rule));
  }
}

// Each factor is a pair of prime and exponent, with the exponent written even when it is 1. The
// number 1 gives an empty list, and 0 gives the single pair [0,1].
TEST(Fattori, HandsTheDeviceEachFactorizationItWrites) {
  const struct {
    const char* typed;
    const char* facts;
  } cases[] = {
      {"360\n", R"({"program":"fattori","n":360,"factors":[[2,3],[3,2],[5,1]]})"},
      {"1\n", R"({"program":"fattori","n":1,"factors":[]})"},
      {"0\n", R"({"program":"fattori","n":0,"factors":[[0,1]]})"},
      {"2147483647\n", R"({"program":"fattori","n":2147483647,"factors":[[2147483647,1]]})"},
      {"2147483578\n", R"({"program":"fattori","n":2147483578,"factors":[[2,1],[1073741789,1]]})"},
      {"2095133040\n", R"({"program":"fattori","n":2095133040,)"
                       R"("factors":[[2,4],[3,4],[5,1],[7,1],[11,1],[13,1],[17,1],[19,1]]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(answersOf(c.typed), std::vector<std::string>{c.facts});
  }
}

TEST(Fattori, ARefusedNumberHasNoAnswerAndEachPassItsOwn) {
  // Three passes leave two answers: the refused -5 adds nothing, not even an empty entry.
  EXPECT_EQ(answersOf("-5\ns12\ns7\nn"),
            (std::vector<std::string>{R"({"program":"fattori","n":12,"factors":[[2,2],[3,1]]})",
                                      R"({"program":"fattori","n":7,"factors":[[7,1]]})"}));
}

// A number with k prime factors, repeats counted, has k leaves and k − 1 splits, so 2k − 1 marks:
// 360 has six factors and eleven marks. The table has k rows, one more than the splits, because
// the last prime is divided by itself too.
TEST(Fattori, DrawsTheFactorTreeOfTheFactorsWritten) {
  const struct {
    const char* typed;
    std::vector<std::string> marks;  // every node, from the top
    const char* description;
    std::size_t rows;  // of the table: each division by a prime
  } cases[] = {
      {"360\n",
       {"360 = 2 · 180", "2 è primo", "180 = 2 · 90", "2 è primo", "90 = 2 · 45", "2 è primo",
        "45 = 3 · 15", "3 è primo", "15 = 3 · 5", "3 è primo", "5 è primo"},
       "L'albero dei fattori di 360: 360 = 2 · 180, 180 = 2 · 90, 90 = 2 · 45, 45 = 3 · 15 e "
       "15 = 3 · 5; le foglie sono i fattori primi: 360 = 2³ · 3² · 5.", 6},
      {"2147483647\n", {"2147483647 è primo"}, "2147483647 è un numero primo: l'albero è la sola radice.", 1},
      {"2147483578\n", {"2147483578 = 2 · 1073741789", "2 è primo", "1073741789 è primo"},
       "L'albero dei fattori di 2147483578: 2147483578 = 2 · 1073741789; le foglie sono i fattori "
       "primi: 2147483578 = 2 · 1073741789.", 2},
      {"1\n", {"1"}, "1 non ha fattori primi: non c'è nessun albero.", 0},
      {"0\n", {"0"}, "0 non si scompone in fattori primi: ogni numero lo divide.", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto device = testing::recordedAnswers<Fattori>(c.typed, testing::builtPrimeFileDirectories());
    // The picture is indexed below, so a missing one must end the test here.
    ASSERT_EQ(device.pictures().size(), 1u);
    EXPECT_EQ(testing::markValues(device.pictures()[0]), c.marks);
    EXPECT_EQ(testing::descriptionOf(device.pictures()[0]), c.description);
    EXPECT_EQ(testing::rowsOf(device.tables()[0]).size(), c.rows);
  }
  // The deepest tree: 30 splits of 2^30, down to the last 2.
  const auto device = testing::recordedAnswers<Fattori>("1073741824\n", testing::builtPrimeFileDirectories());
  // Thirty factors 2 make 30 leaves and 29 inner nodes, 59 marks in all. Each split is followed by
  // its prime leaf, so the splits stand at the even indexes from 0 to 56, and the two leaves of "4
  // = 2 · 2" come last.
  const auto marks = testing::markValues(device.pictures()[0]);
  ASSERT_EQ(marks.size(), 59u);
  EXPECT_EQ(marks.front(), "1073741824 = 2 · 536870912");
  EXPECT_EQ(marks[56], "4 = 2 · 2");
  EXPECT_EQ(marks.back(), "2 è primo");
}

TEST(Fattori, EndsWithTheFarewellOnRow21) {
  ScriptedConsole s;
  // At the question the x is passed over and the capital S counts as yes; the final n ends the
  // program, so the run returns true.
  s.type("360\nxS6\nn");
  EXPECT_TRUE(runFattori(s));
  // The answer fills rows 1 to 12 and eight empty rows follow, which puts the farewell on row 21.
  EXPECT_EQ(s.text(), answerScreen("", "6 = 2*3") + std::string(8, '\n') +
                          "Grazie per aver usato questo programma.\n");
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 22);
}

}  // namespace
}  // namespace numeri
