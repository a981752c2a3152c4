/*
 * Drives the dialogue with typed keys and checks the screen, the facts handed to the device and
 * the picture and table made from them. A script that stops after the number ends the run at the
 * repeat question, so the screen still shows that pass; each further pass needs an s first. Until
 * the screen scrolls, the title is on row 1, the question on row 4 and the first expression or the
 * refusal on row 6.
 */
#include "diffquad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer_facts.h"
#include "picture_reading.h"
#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

const char* const Title = "LE ESPRESSIONI DI UN NUMERO COME DIFFERENZA DI DUE QUADRATI";

// Keeps the plural for one expression too, as the dialogue's sentence is fixed.
std::string summary(int count, int n) {
  return "Ho trovato " + std::to_string(count) + " espressioni di " + std::to_string(n) +
         " come differenza di due quadrati.";
}

TEST(Diffquad, ListsEveryExpressionThenTheCount) {
  struct Case {
    int n;
    int count;
    const char* lines;
  };
  // A difference of squares is (a − b) · (a + b), two factors that are both odd or both even. So 2
  // and 6 have none, while the prime 97 has only 1 · 97, which gives 49² − 48².
  const Case cases[] = {
      {1, 1, "1 = 1²-0²\n"},
      {2, 0, ""},
      {3, 1, "3 = 2²-1²\n"},
      {4, 1, "4 = 2²-0²\n"},
      {6, 0, ""},
      {9, 2, "9 = 3²-0²\n"
             "9 = 5²-4²\n"},
      {15, 2, "15 = 4²-1²\n"
              "15 = 8²-7²\n"},
      {97, 1, "97 = 49²-48²\n"},
      {92680, 8,
       "92680 = 401²-261²\n"
       "92680 = 697²-627²\n"
       "92680 = 1669²-1641²\n"
       "92680 = 2327²-2307²\n"
       "92680 = 3317²-3303²\n"
       "92680 = 4639²-4629²\n"
       "92680 = 11587²-11583²\n"
       "92680 = 23171²-23169²\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ScriptedConsole s;
    s.type(std::to_string(c.n) + "\n");
    EXPECT_FALSE(s.runProgram<Diffquad>());  // keys run out at the repeat question
    EXPECT_EQ(s.text(), std::string(Title) + "\n"
                        "\n"
                        "\n"
                        "Che numero ? (max=92680) " + std::to_string(c.n) + "\n"
                        "\n" +
                        c.lines +
                        "\n" +
                        summary(c.count, c.n) + "\n"
                        "\n"
                        "\n"
                        "Ancora? (s/n)\n");
    EXPECT_EQ(s.cursorRow(), s.screen().lastTextRow());
    // The question is 13 characters wide, so column 15 leaves one blank before the reply.
    EXPECT_EQ(s.cursorColumn(), 15);
  }
}

TEST(Diffquad, HandsTheDeviceEachExpressionItWrites) {
  const struct {
    const char* typed;
    const char* facts;
  } cases[] = {
      {"15\n", R"({"program":"diffquad","n":15,"expressions":[[4,1],[8,7]]})"},
      {"1\n", R"({"program":"diffquad","n":1,"expressions":[[1,0]]})"},
      {"6\n", R"({"program":"diffquad","n":6,"expressions":[]})"},
      {"92680\n", R"({"program":"diffquad","n":92680,"expressions":[[401,261],[697,627],[1669,1641],)"
                   R"([2327,2307],[3317,3303],[4639,4629],[11587,11583],[23171,23169]]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(testing::answersOf<Diffquad>(c.typed), std::vector<std::string>{c.facts});
  }
  // The most expressions, and a number refused: no answer for it.
  const auto answers = testing::answersOf<Diffquad>("80640\ns0\ns");
  ASSERT_EQ(answers.size(), 1u);
  // The list is counted number by number, and each expression is a pair: 42 pairs make 84.
  EXPECT_EQ(testing::listOf(answers[0], "expressions").size(), 2u * 42);
}

TEST(Diffquad, SquareSignIsCodePage437) {
  ScriptedConsole s;
  s.type("3\n");
  s.runProgram<Diffquad>();
  // Row 6 reads 3 = 2²-1², with the square signs in columns 6 and 9; 253 is the code of ² in code
  // page 437.
  EXPECT_EQ(s.cell(6, 6).ch, 253);
  EXPECT_EQ(s.cell(9, 6).ch, 253);
}

TEST(Diffquad, WritesACaretWhereTheCharacterSetHasNoSquareSign) {
  struct Case {
    Charset charset;
    const char* lines;
  };
  // Latin-1 has a ² of its own, so of these three only ASCII falls back to ^2.
  for (const Case& c : {Case{Charset::Utf8, "15 = 4²-1²\n15 = 8²-7²\n"},
                        Case{Charset::Latin1, "15 = 4²-1²\n15 = 8²-7²\n"},
                        Case{Charset::Ascii, "15 = 4^2-1^2\n15 = 8^2-7^2\n"}}) {
    ScriptedConsole s(c.charset);
    s.type("15\n");
    s.runProgram<Diffquad>();
    EXPECT_EQ(s.rows(6, 7), c.lines);
  }
}

TEST(Diffquad, MostExpressionsScrollTheTitleAway) {
  ScriptedConsole s;
  s.type("80640\n");
  s.runProgram<Diffquad>();
  // 42 lines from row 6 and the rows after them push 27 rows off the top.
  EXPECT_EQ(s.row(1), "80640 = 702²-642²");
  // Before any scrolling the last expression would be on row 5 + 42 = 47; 27 rows up, that is row
  // 20.
  EXPECT_EQ(s.rows(20, 25), "80640 = 20161²-20159²\n"
                            "\n" +
                            summary(42, 80640) + "\n"
                            "\n"
                            "\n"
                            "Ancora? (s/n)\n");
}

TEST(Diffquad, RefusesWhatItCannotSearch) {
  // 92681 is the first number too large for the search, abc counts as 0, and the last two words
  // both stand for 2147483648, beyond signed 32 bits.
  for (const char* typed : {"92681", "0", "-5", "abc", "2147483648", "$80000000"}) {
    SCOPED_TRACE(typed);
    ScriptedConsole s;
    s.type(std::string(typed) + "\n");
    s.runProgram<Diffquad>();
    // The refusal does not end its own line, so one empty row comes before the question; the
    // sentence after a list does end its line, and two empty rows follow it.
    EXPECT_EQ(s.rows(6, 8),
              "Deve essere un numero naturale non superiore a 92680.\n"
              "\n"
              "Ancora? (s/n)\n");
    EXPECT_EQ(s.screen().lastTextRow(), 8);
  }
}

TEST(Diffquad, EachPassDropsTheRestOfItsLineAndTheLastEndsTheLine) {
  ScriptedConsole s;
  // The first pass takes 15 and drops the 9; the s starts a second one, which clears the screen
  // and takes 3, and the n ends the program.
  s.type("15 9\ns3\nn");
  EXPECT_TRUE(s.runProgram<Diffquad>());
  EXPECT_EQ(s.rows(4, 11), "Che numero ? (max=92680) 3\n"
                           "\n"
                           "3 = 2²-1²\n"
                           "\n" +
                           summary(1, 3) + "\n"
                           "\n"
                           "\n"
                           "Ancora? (s/n)\n");
  // Row 12 comes from the line end that run writes after the last reply.
  EXPECT_EQ(s.cursorRow(), 12);
  EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(Diffquad, DrawsEachExpressionAsASquareCutAndARectangle) {
  // Each mark carries the difference on to the sides of its rectangle, a − b and a + b: 4² − 1²
  // becomes 3 · 5. A null description is left unchecked.
  const struct {
    const char* typed;
    std::vector<std::string> marks;
    const char* description;
  } cases[] = {
      {"15\n", {"15 = 4² − 1² = (4 − 1) · (4 + 1) = 3 · 5", "15 = 8² − 7² = (8 − 7) · (8 + 7) = 1 · 15"},
       "15 si scrive in 2 modi come differenza di due quadrati: 4² − 1² = 3 · 5 e 8² − 7² = 1 · 15. "
       "In ogni figura il quadrato di lato a, tolto il quadrato di lato b, si ricompone nel rettangolo "
       "di lati a − b e a + b."},
      {"9\n", {"9 = 3² − 0² = (3 − 0) · (3 + 0) = 3 · 3", "9 = 5² − 4² = (5 − 4) · (5 + 4) = 1 · 9"}, nullptr},
      {"6\n", {}, "6 non si scrive come differenza di due quadrati."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto device = testing::recordedAnswers<Diffquad>(c.typed);
    ASSERT_EQ(device.pictures().size(), 1u);
    EXPECT_EQ(testing::markValues(device.pictures()[0]), c.marks);
    if (c.description) {
      EXPECT_EQ(testing::descriptionOf(device.pictures()[0]), c.description);
    }
    // The table has one row per expression, so for 6 it is still made but has no rows.
    EXPECT_EQ(testing::rowsOf(device.tables()[0]).size(), c.marks.size());
  }
  // The most expressions, one figure each.
  const auto device = testing::recordedAnswers<Diffquad>("80640\n");
  EXPECT_EQ(testing::markValues(device.pictures()[0]).size(), 42u);
}

}  // namespace
}  // namespace numeri
