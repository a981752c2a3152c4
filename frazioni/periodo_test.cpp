/*
 * Checks Periodo through its dialogue on a scripted console, through the facts, pictures and
 * tables it hands to a device, and by direct calls to findPeriod and its digit walks. Expected
 * values are written out by hand for short expansions; long ones are compared with a plain long
 * division kept in this file. Several tests use 1/63949, whose period of 63948 digits passes
 * through every remainder except 0.
 */
#include "periodo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "answer_facts.h"
#include "pass_screens.h"
#include "picture_reading.h"
#include "ring_picture.h"
#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// Rows of one pass on a fresh screen: the prompts on rows 4 and 5, the result on row 7.
constexpr int ResultRow = 7;

TEST(Periodo, CreditsScreenWaitsWithTheCursorHidden) {
  ScriptedConsole s;
  // With nothing typed the program cannot get past the credits screen, so the run is not finished
  // and gives false.
  EXPECT_FALSE(s.runProgram<Periodo>());
  EXPECT_EQ(s.screen().rowText(10).find("PERIODO E ANTIPERIODO DI UNA FRAZIONE"), 21u);
  // The row is 80 columns wide: two borders, 32 blanks on each side and the 14 characters of the
  // text. The text therefore starts in column 34, the cell looked at below.
  EXPECT_EQ(s.row(22), "║" + std::string(32, ' ') + "Premi un tasto" + std::string(32, ' ') + "║");
  EXPECT_FALSE(s.screen().cursorVisible());
  EXPECT_EQ(s.cell(34, 22).foreground(), White);
  EXPECT_EQ(s.cell(34, 22).background(), 0);
}

TEST(Periodo, ResultAndLengths) {
  // For 1/12 the remainders are 1, 10, 4 and 4 again. The first one met twice is 4, so the digits
  // of 1 and 10 (0 and 8) are the pre-period and the digit of 4 (3) is the period. A length of
  // zero has no row, and 4/2 has neither row.
  const struct {
    const char* numerator;
    const char* denominator;
    const char* result;
    const char* lengths;
  } cases[] = {
      {"1", "3", "1/3=0,(3)", "Lunghezza Periodo: 1\n"},
      {"1", "6", "1/6=0,1(6)", "Lunghezza Antiperiodo: 1\nLunghezza Periodo: 1\n"},
      {"1", "12", "1/12=0,08(3)", "Lunghezza Antiperiodo: 2\nLunghezza Periodo: 1\n"},
      {"1", "4", "1/4=0,25", "Lunghezza Antiperiodo: 2\n"},
      {"5", "2", "5/2=2,5", "Lunghezza Antiperiodo: 1\n"},
      {"4", "2", "4/2=2", ""},
      {"0", "5", "0/5=0", ""},
      {"7", "1", "7/1=7", ""},
      {"22", "7", "22/7=3,(142857)", "Lunghezza Periodo: 6\n"},
      {"1", "81", "1/81=0,(012345679)", "Lunghezza Periodo: 9\n"},
      {"1", "64000", "1/64000=0,000015625", "Lunghezza Antiperiodo: 9\n"},
      {"2147483647", "64000", "2147483647/64000=33554,431984375", "Lunghezza Antiperiodo: 9\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    ScriptedConsole s;
    s.type(std::string(c.numerator) + "\n" + c.denominator + "\n");
    // The input ends at the repeat question, so the program is still waiting and has not finished.
    EXPECT_FALSE(s.runProgram<Periodo>());
    EXPECT_EQ(s.text(), "\n"
                        "\n"
                        "\n"
                        "Numeratore? " + std::string(c.numerator) + "\n"
                        "Denominatore? " + c.denominator + "\n"
                        "\n" +
                        c.result + "\n"
                        "\n" +
                        c.lengths +
                        "\n"
                        "\n"
                        "Ancora? (s/n)\n");
    // The question has 13 characters; column 15 means that one blank stands between it and the
    // cursor.
    EXPECT_EQ(s.cursorColumn(), 15);
  }
}

TEST(Periodo, KeyThatEndsTheCreditsScreenStartsTheNumerator) {
  ScriptedConsole s;
  // The first 2 ends the credits screen and is still the first digit of the numerator: the
  // fraction is 22/7, not 2/7.
  s.type("22 5\n7\n");
  s.runProgram<Periodo>();
  // The 5 typed after 22 was dropped.
  EXPECT_EQ(s.rows(4, ResultRow),
            "Numeratore? 22 5\n"
            "Denominatore? 7\n"
            "\n"
            "22/7=3,(142857)\n");
  EXPECT_TRUE(s.screen().cursorVisible());
}

TEST(Periodo, RefusedInputIsAskedAgain) {
  const struct {
    const char* typed;
    // The result normally stands on row 7, and each refusal adds two rows, the message and the new
    // prompt: one refusal gives 9, two give 11, four give 15.
    int lastRow;
    const char* rows;  // from row 4
  } cases[] = {
      {"1\n64001\n64000\n", 9,
       "Numeratore? 1\n"
       "Denominatore? 64001\n"
       "Troppo grande! Non deve superare 64000...\n"
       "Denominatore? 64000\n"
       "\n"
       "1/64000=0,000015625\n"},
      {"-1\nabc\n3\n7\n", 11,
       "Numeratore? -1\n"
       "Deve essere un numero naturale non superiore a 2147483647.\n"
       "Numeratore? abc\n"
       "Deve essere un numero naturale non superiore a 2147483647.\n"
       "Numeratore? 3\n"
       "Denominatore? 7\n"
       "\n"
       "3/7=0,(428571)\n"},
      {"1\n0\n-3\nuno\n99999999999\n3\n", 15,
       "Numeratore? 1\n"
       "Denominatore? 0\n"
       "Deve essere un numero naturale da 1 a 64000.\n"
       "Denominatore? -3\n"
       "Deve essere un numero naturale da 1 a 64000.\n"
       "Denominatore? uno\n"
       "Deve essere un numero naturale da 1 a 64000.\n"
       "Denominatore? 99999999999\n"
       "Deve essere un numero naturale da 1 a 64000.\n"
       "Denominatore? 3\n"
       "\n"
       "1/3=0,(3)\n"},
  };
  // 64001 is a number just over the limit and has its own message; 99999999999 does not fit in 32
  // bits and gets the same message as a word.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedConsole s;
    s.type(c.typed);
    s.runProgram<Periodo>();
    EXPECT_EQ(s.rows(4, c.lastRow), c.rows);
  }
}

TEST(Periodo, EveryPassStartsWithFreshRemainders) {
  // The remainders met by the first fraction must not cut the second one short.
  const struct {
    // The first and second fractions share remainders on purpose. 1/3 meets remainder 1, from
    // which 1/6 starts, so a mark left from the first pass would end the second at once. The
    // second case answers the repeat question with Enter in place of s.
    const char* typed;
    const char* second;
  } cases[] = {
      {"1\n3\ns1\n6\n", "1/6=0,1(6)"},
      {"1\n7\n\n1\n6\n", "1/6=0,1(6)"},
      {"1\n6\ns1\n12\n", "1/12=0,08(3)"},
      {"1\n7\ns22\n7\n", "22/7=3,(142857)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ScriptedConsole s;
    s.type(c.typed);
    s.runProgram<Periodo>();
    // The second pass lies lower on the same screen, so its rows are found from the cursor. Going
    // up from the question, the first row with "=" is the second result, not the first.
    const int ancora = s.cursorRow();
    EXPECT_EQ(s.row(ancora), "Ancora? (s/n)");
    int result = ancora;
    while (result > 1 && s.row(result).find('=') == std::string::npos) --result;
    EXPECT_EQ(s.row(result), c.second);
  }
}

TEST(Periodo, FarewellAfterNo) {
  ScriptedConsole s;
  s.type("1\n4\nn");
  // After n the program ends by itself, and the run gives true.
  EXPECT_TRUE(s.runProgram<Periodo>());
  // The cursor is left four rows below the question: a blank row, the thanks and another blank row
  // lie between them.
  const int ancora = s.cursorRow() - 4;
  EXPECT_EQ(s.rows(ancora, ancora + 3),
            "Ancora? (s/n)\n"
            "\n"
            "Grazie per aver usato questo programma!\n"
            "\n");
  EXPECT_EQ(s.cursorColumn(), 1);
}

// The expansion of n/d by plain long division, for checking long periods.
std::string longDivisionDigits(int n, int d, int count) {
  std::string digits;
  long remainder = n % d;
  for (int i = 0; i < count; ++i) {
    remainder *= 10;
    digits += static_cast<char>('0' + remainder / d);
    remainder %= d;
  }
  return digits;
}

TEST(Periodo, LongestPeriodOnOneWrappedLine) {
  ScriptedConsole s;
  s.type("1\n63949\n");
  s.runProgram<Periodo>();
  // "1/63949=0,(" + 63948 digits + ")" is 63960 characters: 799 full rows and 40 more.
  const std::string digits = longDivisionDigits(1, 63949, 63948);
  // Just the end of the number is still on the screen. Row 20 holds the last 39 digits and the
  // bracket, the 40 characters over; row 19 is the full row of 80 digits before them, hence the
  // start at 80 + 39 from the end.
  EXPECT_EQ(s.rows(19, 25), digits.substr(digits.size() - 80 - 39, 80) + "\n" +
                                digits.substr(digits.size() - 39) + ")\n"
                                "\n"
                                "Lunghezza Periodo: 63948\n"
                                "\n"
                                "\n"
                                "Ancora? (s/n)\n");
}

// Each remainder in the facts is the one its digit came from, so the list is as long as prePeriod
// and period together: for 1/12, 1 gives 0, 10 gives 8 and 4 gives 3. The remainder 0 that ends an
// expansion gives no digit and is not listed, so 5/2 has [1] and 4/2 an empty list.
TEST(Periodo, HandsTheDeviceEachStepAfterTheComma) {
  const struct {
    const char* typed;
    const char* facts;
  } cases[] = {
      {"1\n3\n", R"({"program":"periodo","n":1,"d":3,"quotient":0,"prePeriod":"","period":"3","remainders":[1]})"},
      {"1\n12\n",
       R"({"program":"periodo","n":1,"d":12,"quotient":0,"prePeriod":"08","period":"3","remainders":[1,10,4]})"},
      {"5\n2\n", R"({"program":"periodo","n":5,"d":2,"quotient":2,"prePeriod":"5","period":"","remainders":[1]})"},
      {"4\n2\n", R"({"program":"periodo","n":4,"d":2,"quotient":2,"prePeriod":"","period":"","remainders":[]})"},
      {"22\n7\n", R"({"program":"periodo","n":22,"d":7,"quotient":3,"prePeriod":"","period":"142857",)"
                   R"("remainders":[1,3,2,6,4,5]})"},
      {"1\n64000\n", R"({"program":"periodo","n":1,"d":64000,"quotient":0,"prePeriod":"000015625",)"
                      R"("period":"","remainders":[1,10,100,1000,10000,36000,40000,16000,32000]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(testing::answersOf<Periodo>(std::string(" ") + c.typed), std::vector<std::string>{c.facts});
  }
}

TEST(Periodo, TheLongestPeriodIsHandedWithEveryRemainder) {
  // A refused denominator is asked again and makes no answer.
  const auto answers = testing::answersOf<Periodo>("1\n64001\n63949\n");
  // One answer for the whole run: the refused 64001 must not leave one of its own.
  ASSERT_EQ(answers.size(), 1u);
  const std::string& facts = answers[0];
  EXPECT_EQ(testing::stringOf(facts, "prePeriod"), "");
  EXPECT_EQ(testing::stringOf(facts, "period"), longDivisionDigits(1, 63949, 63948));
  const auto remainders = testing::listOf(facts, "remainders");
  // Division by 63949 has 63948 remainders other than 0, so a period of this length meets each of
  // them once.
  ASSERT_EQ(remainders.size(), 63948u);
  std::int64_t remainder = 1;
  for (std::size_t i = 0; i < remainders.size(); ++i) {
    ASSERT_EQ(remainders[i], remainder) << i;
    remainder = remainder * 10 % 63949;
  }
  // One step after the last listed remainder the division is back at 1, where it started, so the
  // period closes exactly there.
  EXPECT_EQ(remainder, 1);
}

// The period is worked in blocks of digits once its length is known: periods
// shorter than a block, of whole blocks, just over one, and after a
// pre-period, are the digits of plain long division, and repeat.
TEST(Periodo, PeriodsBelowAtAndAboveABlockAreThoseOfLongDivision) {
  // The cases below are chosen around this block size; with another size they would no longer fall
  // below, at and just above a block.
  static_assert(DigitLanes::BlockDigits == 320);
  // 318 is under one block, 960 is three whole blocks, 321 is one block and a digit, 1280 is four
  // blocks after a pre-period of one digit, and 63948 is 199 blocks and 268 digits.
  const struct {
    int n, d, prePeriod, period;
  } cases[] = {{1, 749, 0, 318}, {1, 5983, 0, 960}, {1, 17361, 0, 321},
               {3, 21074, 1, 1280}, {1, 63949, 0, 63948}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
    auto periodo = std::make_unique<Periodo>();
    periodo->findPeriod(c.n, c.d);
    EXPECT_EQ(periodo->prePeriodLength(), c.prePeriod);
    EXPECT_EQ(periodo->periodLength(), c.period);
    std::string prePeriod, period;
    periodo->prePeriodDigits([&](std::string_view digits) { prePeriod += digits; });
    periodo->periodDigits([&](std::string_view digits) { period += digits; });
    // Two periods are worked out by long division, so that the second can show that the digits
    // really repeat.
    const std::string plain = longDivisionDigits(c.n, c.d, c.prePeriod + 2 * c.period);
    EXPECT_EQ(prePeriod, plain.substr(0, static_cast<std::size_t>(c.prePeriod)));
    EXPECT_EQ(period, plain.substr(static_cast<std::size_t>(c.prePeriod), static_cast<std::size_t>(c.period)));
    // What is left after the pre-period and one period is exactly one more period.
    EXPECT_EQ(period, plain.substr(static_cast<std::size_t>(c.prePeriod + c.period)));
  }
}

TEST(Periodo, DrawsTheRemaindersWithTheDigitsTheyGive) {
  // A mark spells out one division step: remainder 3 of 1/7 becomes 30, which gives digit 4 and
  // remainder 2. A terminating expansion has one mark more than it has digits, for the remainder 0
  // that ends it; 4/2 has that mark alone.
  const struct {
    const char* typed;
    std::vector<std::string> marks;
    const char* description;
  } cases[] = {
      {"1\n7\n",
       {"resto 1: 10 diviso 7 fa 1, resto 3", "resto 3: 30 diviso 7 fa 4, resto 2",
        "resto 2: 20 diviso 7 fa 2, resto 6", "resto 6: 60 diviso 7 fa 8, resto 4",
        "resto 4: 40 diviso 7 fa 5, resto 5", "resto 5: 50 diviso 7 fa 7, resto 1"},
       "La divisione di 1 per 7 dopo la virgola: i resti 1, 3, 2, 6, 4 e 5 danno le cifre 1, 4, 2, 8, "
       "5 e 7, e torna il resto 1: le cifre del periodo si ripetono."},
      {"1\n12\n",
       {"resto 1: 10 diviso 12 fa 0, resto 10", "resto 10: 100 diviso 12 fa 8, resto 4",
        "resto 4: 40 diviso 12 fa 3, resto 4"},
       "La divisione di 1 per 12 dopo la virgola: i resti 1 e 10 danno le cifre 0 e 8 "
       "dell'antiperiodo; poi il resto 4 dà la cifra 3, e torna il resto 4: le cifre del periodo si "
       "ripetono."},
      {"1\n4\n",
       {"resto 1: 10 diviso 4 fa 2, resto 2", "resto 2: 20 diviso 4 fa 5, resto 0",
        "resto 0: la divisione finisce"},
       "La divisione di 1 per 4 dopo la virgola: i resti 1 e 2 danno le cifre 2 e 5; poi il resto è 0 "
       "e la divisione finisce."},
      {"4\n2\n", {"resto 0: la divisione finisce"},
       "4/2 = 2: il resto è 0 subito, e dopo la virgola non c'è nessuna cifra."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto device = testing::recordedAnswers<Periodo>(std::string(" ") + c.typed);
    // Each run works out one fraction, so it must draw one picture.
    ASSERT_EQ(device.pictures().size(), 1u);
    EXPECT_EQ(testing::markValues(device.pictures()[0]), c.marks);
    EXPECT_EQ(testing::descriptionOf(device.pictures()[0]), c.description);
  }
}

TEST(Periodo, TheLongestPeriodShowsPartOfItsRingAndTablesItAll) {
  const auto device = testing::recordedAnswers<Periodo>(" 1\n63949\n");
  ASSERT_EQ(device.pictures().size(), 1u);
  const auto marks = testing::markValues(device.pictures()[0]);
  // The ring shows the first 13 remainders and the last 3. The other 63948 - 16 = 63932 are given
  // as a count in the picture's text.
  ASSERT_EQ(marks.size(), RingPicture::MostRingNodes);
  EXPECT_EQ(marks.front(), "resto 1: 10 diviso 63949 fa 0, resto 10");
  // The last remainder is 6395: 63950 is 63949 and 1 over, which leads back to the first
  // remainder.
  EXPECT_EQ(marks.back(), "resto 6395: 63950 diviso 63949 fa 1, resto 1");
  EXPECT_NE(device.pictures()[0].find("… altri 63932 resti …"), std::string::npos);
  EXPECT_EQ(testing::descriptionOf(device.pictures()[0]),
            "La divisione di 1 per 63949 dopo la virgola: il periodo ha 63948 cifre, e nel disegno ci "
            "sono i primi 13 resti del giro e gli ultimi 3; il giro comincia dal resto 1 e dopo "
            "l'ultimo resto torna a lui.");
  // The table holds every step, with the remainders of the facts.
  const auto rows = testing::rowsOf(device.tables()[0]);
  const auto remainders = testing::listOf(device.answers()[0], "remainders");
  ASSERT_EQ(rows.size(), 63948u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Column 1 of a row is the remainder and column 3 the part of the expansion it belongs to.
    // With no pre-period, every row is in the period.
    ASSERT_EQ(std::stoll(rows[i][1]), remainders[i]) << i;
    ASSERT_EQ(rows[i][3], "periodo") << i;
  }
}

// The page's second picture asks for the period length of 1/d for every d
// up to the denominator: it agrees with the dialogue's "Lunghezza Periodo".
TEST(Periodo, ReciprocalPeriodLengthAgreesWithTheDialogue) {
  std::vector<int> denominators;
  for (int d = 1; d <= 120; ++d) denominators.push_back(d);
  // Beyond the first 120, these add the longest period, and at 64000 the largest denominator
  // accepted, whose expansion ends.
  for (const int d : {997, 63949, 63999, 64000}) denominators.push_back(d);
  std::string typed = "\n";
  for (const int d : denominators) typed += "1\n" + std::to_string(d) + "\ns";
  const auto passes = testing::passScreens(std::make_unique<Periodo>(), typed);
  ASSERT_EQ(passes.size(), denominators.size());
  // One Periodo works out all the lengths in turn, so remainders left from one denominator would
  // show as a wrong length for a later one.
  auto lengths = std::make_unique<Periodo>();
  for (std::size_t i = 0; i < denominators.size(); ++i) {
    // This pass's lines: from its result up to the question.
    const Screen& pass = passes[i];
    const int question = testing::repeatQuestionRow(pass);
    int row = question;
    while (row > 1 && !pass.rowText(row).starts_with("1/" + std::to_string(denominators[i]) + "=")) --row;
    // Stays 0 when the pass has no period row, which is also what reciprocalPeriodLength gives for
    // an expansion that ends.
    int shown = 0;
    for (; row < question; ++row)
      if (pass.rowText(row).starts_with("Lunghezza Periodo: ")) shown = std::stoi(pass.rowText(row).substr(19));
    EXPECT_EQ(lengths->reciprocalPeriodLength(denominators[i]), shown) << denominators[i];
  }
}

}  // namespace
}  // namespace numeri
