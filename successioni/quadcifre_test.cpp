/*
 * Checks the square sum by itself, out to the 32-bit limits, then the dialogue driven by typed
 * text. Transcripts are compared whole, and recorded answers are read for the values, the cycle
 * and the picture with its description. Tests on screen rows and the cursor show how typed-ahead
 * numbers and the final n are handled.
 */
#include "quadcifre.h"

#include <gtest/gtest.h>

#include <limits>

#include "answer_facts.h"
#include "picture_reading.h"
#include "scripted_console.h"
#include "sequence_transcript.h"

namespace numeri {
namespace {

using testing::fieldRows;
using testing::join;
using testing::listOf;
using testing::opening;
using testing::ScriptedConsole;
using testing::TranscriptConsole;

const char* const Title = "STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I QUADRATI DELLE CIFRE";
const std::string Prompt = "Da che numero iniziamo? (max 7 cifre) ";

TEST(SquareDigitSum, SquaresTheMillionsPartWholeAndNegativesLikeTheirSize) {
  // The millions part is 12, squared whole: 144 + 9 + 16 + 25 + 36 + 49 + 64 = 343.
  EXPECT_EQ(squareDigitSum(12345678), 343);
  EXPECT_EQ(squareDigitSum(2147483647), 4609799);
  EXPECT_EQ(squareDigitSum(-5), 25);
  // The smallest value has no positive counterpart in 32 bits, so this holds only while the parts
  // are split without negating n first: 2147² + 205 = 4609814.
  EXPECT_EQ(squareDigitSum(std::numeric_limits<std::int32_t>::min()), 4609814);
}

TEST(Quadcifre, FollowsTheSequenceUntilOneOrFour) {
  struct Case {
    const char* typed;
    std::vector<std::int64_t> values;
  };
  // 1 and 4 stop at once, in contrast to the cube sequence, which goes round first. 15999 has a
  // long path and meets the cycle at 89, and the last rows give the lowest start in decimal and in
  // hexadecimal.
  const Case cases[] = {
      {"1", {1}},
      {"4", {4}},
      {"2", {2, 4}},
      {"7", {7, 49, 97, 130, 10, 1}},
      {"19", {19, 82, 68, 100, 1}},
      {"89", {89, 145, 42, 20, 4}},
      {"1000000", {1000000, 1}},
      {"9999999", {9999999, 567, 110, 2, 4}},
      {"15999",
       {15999, 269, 121, 6, 36, 45, 41, 17, 50, 25, 29, 85, 89, 145, 42, 20, 4}},
      {"-5", {-5, 25, 29, 85, 89, 145, 42, 20, 4}},
      {"-1", {-1, 1}},
      // The smallest start fills its field of 8 exactly.
      {"-9999999", {-9999999, 567, 110, 2, 4}},
      {"-$98967F", {-9999999, 567, 110, 2, 4}},
  };
  // Listed from 4, where the sequence stops, and not from where a start enters: 4² = 16, 1 + 36 =
  // 37, 9 + 49 = 58, and so on to 20, which gives 4 again.
  const std::vector<std::int64_t> cycleOfFour{4, 16, 37, 58, 89, 145, 42, 20};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TranscriptConsole t;
    t.device().recordAnswers();
    EXPECT_FALSE(t.runProgram<Quadcifre>(std::string(c.typed) + "\n"));
    EXPECT_EQ(t.transcript(),
              join({opening(Title, Prompt + c.typed), fieldRows(c.values, 8), {"", "Ancora? (s/n)"}}));
    // The answer: the values written and the cycle of the last one.
    ASSERT_EQ(t.device().answers().size(), 1u);
    const std::string& facts = t.device().answers()[0];
    EXPECT_TRUE(facts.starts_with(R"({"program":"quadcifre",)"));
    EXPECT_EQ(listOf(facts, "values"), c.values);
    EXPECT_EQ(listOf(facts, "cycle"), c.values.back() == 1 ? std::vector<std::int64_t>{1} : cycleOfFour);
  }
}

// Above 7 digits the millions part would be squared whole, and the sum
// stated would be false (12345678 would give 343, not 204).
TEST(Quadcifre, RefusesZeroWhatIsNotANumberAndMoreThanSevenDigits) {
  // Zero is refused although it is a number, since its sum is 0 again and the loop would not end.
  // 2147483648 is one more than a 32-bit signed value can hold.
  for (const char* typed : {"0", "abc", "10000000", "-10000000", "12345678", "2147483647",
                            "$80000000", "2147483648"}) {
    SCOPED_TRACE(typed);
    TranscriptConsole t;
    t.runProgram<Quadcifre>(std::string(typed) + "\n");
    EXPECT_EQ(t.transcript(),
              join({opening(Title, Prompt + typed),
                    {"Deve essere un intero da -9999999 a 9999999 (al massimo 7 cifre), diverso da 0.",
                     "", "Ancora? (s/n)"}}));
  }
}

TEST(Quadcifre, ANumberTypedAheadStartsTheNextPassAtOnce) {
  ScriptedConsole second;
  second.type("7 19\ns");
  second.runProgram<Quadcifre>();
  EXPECT_EQ(second.row(1), Title);
  EXPECT_EQ(second.row(4), "Da che numero iniziamo? (max 7 cifre)");
  // Row 5 stays empty and the values are on row 6, because the Enter that ended the first line was
  // typed before this prompt appeared.
  EXPECT_EQ(second.row(5), "");
  EXPECT_EQ(second.row(6), fieldRows({19, 82, 68, 100, 1}, 8)[0]);
  EXPECT_EQ(second.row(8), "Ancora? (s/n)");

  ScriptedConsole third;
  // The second s asks for a third pass when the line has no number left, so the program stops at
  // the prompt and waits.
  third.type("7 19\nss");
  third.runProgram<Quadcifre>();
  EXPECT_EQ(third.screen().lastTextRow(), 4);
  // The prompt is 38 characters long with its final space, which puts the cursor in column 39.
  EXPECT_EQ(third.cursorColumn(), 39);
  EXPECT_EQ(third.cursorRow(), 4);
}

TEST(Quadcifre, StopsWithNothingMoreWritten) {
  ScriptedConsole s;
  s.type("1\nn");
  EXPECT_TRUE(s.runProgram<Quadcifre>());
  EXPECT_EQ(s.cursorColumn(), 15);
  // The only value is on row 7 and the question on row 9; the n must not move the cursor to
  // another row.
  EXPECT_EQ(s.cursorRow(), 9);
}

TEST(Quadcifre, DrawsThePathIntoTheCycle) {
  const struct {
    const char* typed;
    std::size_t marks;  // the values before the cycle, then the whole cycle
    const char* description;
  } cases[] = {
      {"15999\n", 12 + 8,
       "Da 15999 la successione passa per 269, 121, 6, 36, 45, 41, 17, 50, 25, 29 e 85 ed entra nel "
       "ciclo di 8 valori 89, 145, 42, 20, 4, 16, 37 e 58; si ferma a 4."},
      {"7\n", 5 + 1, "Da 7 la successione passa per 49, 97, 130 e 10 ed arriva a 1, che va in sé stesso."},
      {"1\n", 1, "Da 1 la successione è già a 1, che va in sé stesso."},
      {"4\n", 8, "Da 4 la successione è già nel ciclo di 8 valori 4, 16, 37, 58, 89, 145, 42 e 20; si ferma a 4."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto device = testing::recordedAnswers<Quadcifre>(c.typed);
    ASSERT_EQ(device.pictures().size(), 1u);
    EXPECT_EQ(testing::markValues(device.pictures()[0]).size(), c.marks);
    EXPECT_EQ(testing::descriptionOf(device.pictures()[0]), c.description);
  }
}

}  // namespace
}  // namespace numeri
