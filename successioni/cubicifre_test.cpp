/*
 * Checks the cube sum by itself, then the whole dialogue driven by typed text. The transcript
 * tests compare everything on the screen, and the recorded answers are read for the values, the
 * cycle and the picture. The remaining tests look at screen rows and the cursor to pin down how
 * typed-ahead input and the end of the program behave.
 */
#include "cubicifre.h"

#include <gtest/gtest.h>

#include <map>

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

const char* const Title = "STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I CUBI DELLE CIFRE";
const std::string Prompt = "Da che numero iniziamo? (max 7 cifre) ";

TEST(CubeDigitSum, CubesTheMillionsPartWholeAndKeepsTheSign) {
  // The millions part is 12, cubed whole: 1728 + 27 + 64 + 125 + 216 + 343 + 512 = 3015.
  EXPECT_EQ(cubeDigitSum(12345678), 3015);
  EXPECT_EQ(cubeDigitSum(999999999), 997007373);
  // The parts 1, 5 and 3 are all negative here, and an odd power keeps the sign: -1 - 125 - 27 =
  // -153.
  EXPECT_EQ(cubeDigitSum(-153), -153);
  // The widest values whose cubes still fit in 32 bits.
  EXPECT_EQ(cubeDigitSum(1290999999), 2146693374);
  EXPECT_EQ(cubeDigitSum(-1290999999), -2146693374);
}

TEST(Cubicifre, FollowsTheSequenceUntilAStopValueTestedAfterEveryStep) {
  struct Case {
    const char* typed;
    std::vector<std::int64_t> values;
  };
  // The cases reach all nine stop values. Cycles longer than one value are also entered away from
  // the stop value: 250 and 133 end at 55, while 55 itself goes round once. $98967F is 9999999 in
  // hexadecimal and must give the same values as the decimal form.
  const Case cases[] = {
      {"1", {1, 1}},
      {"153", {153, 153}},
      {"370", {370, 370}},
      {"371", {371, 371}},
      {"407", {407, 407}},
      {"55", {55, 250, 133, 55}},
      {"250", {250, 133, 55}},
      {"133", {133, 55}},
      {"136", {136, 244, 136}},
      {"244", {244, 136}},
      {"160", {160, 217, 352, 160}},
      {"217", {217, 352, 160}},
      {"919", {919, 1459, 919}},
      {"1459", {1459, 919}},
      {"2", {2, 8, 512, 134, 92, 737, 713, 371}},
      {"3", {3, 27, 351, 153}},
      {"1234567", {1234567, 784, 919}},
      {"9999999", {9999999, 5103, 153}},
      {"$98967F", {9999999, 5103, 153}},
      {"12558", {12558, 771, 687, 1071, 345, 216, 225, 141, 66, 432, 99, 1458, 702, 351, 153}},
  };
  // Each stop value's cycle, from it round.
  const std::map<std::int64_t, std::vector<std::int64_t>> cycles = {
      {1, {1}},           {153, {153}},      {370, {370}},           {371, {371}},
      {407, {407}},       {55, {55, 250, 133}}, {136, {136, 244}}, {160, {160, 217, 352}},
      {919, {919, 1459}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TranscriptConsole t;
    t.device().recordAnswers();
    // The typed text ends before the question is answered, so the result is false here; the test
    // that types n expects true.
    EXPECT_FALSE(t.runProgram<Cubicifre>(std::string(c.typed) + "\n"));
    EXPECT_EQ(t.transcript(),
              join({opening(Title, Prompt + c.typed), fieldRows(c.values, 8), {"", "Ancora? (s/n)"}}));
    // The answer: the values written and the cycle of the last one.
    ASSERT_EQ(t.device().answers().size(), 1u);
    const std::string& facts = t.device().answers()[0];
    EXPECT_TRUE(facts.starts_with(R"({"program":"cubicifre",)"));
    EXPECT_EQ(listOf(facts, "values"), c.values);
    // The cycle starts from the last value written, so the map is keyed by stop value. at() throws
    // if a sequence ended on a value that is not one of the nine.
    EXPECT_EQ(listOf(facts, "cycle"), cycles.at(c.values.back()));
  }
}

// Below 1 the sequence need not end; above 7 digits the millions part would
// be cubed whole and the sum stated false (12345678 would give 3015, not 1296).
TEST(Cubicifre, RefusesWhatIsNotANaturalNumberOfAtMostSevenDigits) {
  // The list takes in both neighbours of the range, 0 and 10000000, as well as values near the
  // 32-bit limit and a word that is no number.
  for (const char* typed : {"0", "-5", "-9999999", "-10000000", "10000000", "12345678",
                            "999999999", "2147483647", "$80000000", "abc"}) {
    SCOPED_TRACE(typed);
    TranscriptConsole t;
    t.runProgram<Cubicifre>(std::string(typed) + "\n");
    EXPECT_EQ(t.transcript(),
              join({opening(Title, Prompt + typed),
                    {"Deve essere un numero naturale da 1 a 9999999 (al massimo 7 cifre).", "",
                     "Ancora? (s/n)"}}));
  }
}

TEST(Cubicifre, ANumberTypedAheadStartsTheNextPassAtOnce) {
  ScriptedConsole s;
  // The first pass takes 3 and leaves 55 on the line. The s accepts another pass, which reads 55
  // without waiting for a key.
  s.type("3 55\ns");
  s.runProgram<Cubicifre>();
  EXPECT_EQ(s.row(4), "Da che numero iniziamo? (max 7 cifre)");
  // No new line was typed after this prompt, so the values start one row higher than usual, on row
  // 6 instead of 7.
  EXPECT_EQ(s.row(6), fieldRows({55, 250, 133, 55}, 8)[0]);
}

TEST(Cubicifre, StopsWithNothingMoreWritten) {
  ScriptedConsole s;
  s.type("1\nn");
  EXPECT_TRUE(s.runProgram<Cubicifre>());
  EXPECT_EQ(s.cursorColumn(), 15);
  // The two values are on row 7, row 8 is blank and the question is on row 9. The cursor must
  // still be on that row after the n.
  EXPECT_EQ(s.cursorRow(), 9);
}

// Each mark is one value and its successor. From 2 the path runs into 371, which points to itself.
// 55 and 244 are already inside their cycles, so there is no path before the cycle and the last
// mark leads back to the start.
TEST(Cubicifre, DrawsThePathIntoTheCycle) {
  const struct {
    const char* typed;
    std::vector<std::string> marks;
  } cases[] = {
      {"2\n", {"2 → 8", "8 → 512", "512 → 134", "134 → 92", "92 → 737", "737 → 713", "713 → 371", "371 → 371"}},
      {"55\n", {"55 → 250", "250 → 133", "133 → 55"}},
      {"244\n", {"244 → 136", "136 → 244"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto device = testing::recordedAnswers<Cubicifre>(c.typed);
    ASSERT_EQ(device.pictures().size(), 1u);
    EXPECT_EQ(testing::markValues(device.pictures()[0]), c.marks);
  }
}

}  // namespace
}  // namespace numeri
