/*
 * Drives the Treenne dialogue with typed keys and checks the screen, the recorded answers and the
 * drawn picture. The expected values come from sequenceFrom, a separate computation in 64 bits, so
 * the 32-bit sequence is not compared with itself. Keys typed after the number matter: they answer
 * the question, serve the next pass or end the wait at the overflow stop.
 */
#include "treenne.h"

#include <gtest/gtest.h>

#include <algorithm>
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

const char* const Title = "VERIFICA DELLA CONGETTURA DEL 3n+1";
const std::string Prompt = "Con che numero proviamo? (max=2147483646) ";

// The sequence worked out in 64 bits, up to 1 or up to the odd value whose
// successor would not fit in 32.
std::vector<std::int64_t> sequenceFrom(std::int64_t n) {
  std::vector<std::int64_t> values{n};
  while (n > 1) {
    if (n % 2 == 0) {
      n /= 2;
    } else if (3 * n + 1 > std::numeric_limits<std::int32_t>::max()) {
      // Leaves before push_back, so the odd value stays the last in the list: for 715827883 the
      // successor would be 2147483650.
      break;
    } else {
      n = 3 * n + 1;
    }
    values.push_back(n);
  }
  return values;
}

TEST(Treenne, FollowsTheSequenceToOneOrToTheOverflowStop) {
  struct Case {
    std::int64_t start;
    std::size_t count;
    std::int64_t largest;
    bool overflows;
  };
  // The count includes the start: 3, 10, 5, 16, 8, 4, 2, 1 are 8 values, the largest 16.
  // 2147483646 stops after 2 values, because its half, 1073741823, is odd and above TripleLimit.
  const Case cases[] = {
      {1, 1, 1, false},
      {0, 1, 0, false},
      {-7, 1, -7, false},
      {2, 2, 2, false},
      {3, 8, 16, false},
      {27, 112, 9232, false},
      {715827882, 33, 1073741824, false},
      {715827883, 1, 715827883, true},
      {2147483646, 2, 2147483646, true},
      {2147483647, 1, 2147483647, true},
      {113383, 120, 1654740898, true},  // 24 full rows, then an empty one before the message
      {113382, 67, 255112, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const auto values = sequenceFrom(c.start);
    // These two checks hold sequenceFrom itself to the table before the dialogue is compared with
    // it.
    EXPECT_EQ(values.size(), c.count);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), c.largest);
    TranscriptConsole t;
    t.device().recordAnswers();
    // A key typed ahead: it ends the overflow stop's wait, and is no answer to the question.
    const std::string typed = std::to_string(c.start);
    // True means that the program came to its end: after an overflow the waiting x is enough for
    // that, while otherwise the question is still open when the keys run out.
    EXPECT_EQ(t.runProgram<Treenne>(typed + "\nx"), c.overflows);
    // The answer: the values written, how the sequence ended, and its highest value.
    ASSERT_EQ(t.device().answers().size(), 1u);
    const std::string& facts = t.device().answers()[0];
    EXPECT_EQ(listOf(facts, "values"), values);
    EXPECT_NE(facts.find(c.overflows ? R"("overflow":true)" : R"("overflow":false)"), std::string::npos);
    // max_element gives the first of equal values, and its distance from the beginning is the
    // step, with the start as step 0: for 3 the highest value, 16, is at step 3.
    const auto highest = std::max_element(values.begin(), values.end());
    EXPECT_NE(facts.find(R"("highest":)" + std::to_string(c.largest) + R"(,"highestStep":)" +
                         std::to_string(highest - values.begin()) + "}"),
              std::string::npos);
    const std::vector<std::string> ending =
        c.overflows ? std::vector<std::string>{"Si supera MaxLongInt"}
                    : std::vector<std::string>{"", "Ancora? (s/n)"};
    EXPECT_EQ(t.transcript(), join({opening(Title, Prompt + typed), fieldRows(values, 16), ending}));
    if (c.overflows) {
      // stopAtOverflow only looks whether a key is waiting and does not read it, so the x must
      // still be there.
      EXPECT_EQ(t.console().readKey(), 'x');
    }
  }
}

TEST(Treenne, OverflowStopWaitsForAKey) {
  ScriptedConsole s;
  s.type("2147483647\n");
  EXPECT_FALSE(s.runProgram<Treenne>());  // still waiting when the keys ran out
  // Two line ends follow the sentence on row 8, so the cursor waits at the start of row 10.
  EXPECT_EQ(s.row(8), "Si supera MaxLongInt");
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 10);
}

// Negating -2147483648 in 32 bits gives the same value again, so both spellings stand for it. It
// is not above 1, so no step follows.
TEST(Treenne, TheSmallestValueWrittenInHexIsWrittenAlone) {
  for (const char* typed : {"$80000000", "-$80000000"}) {
    SCOPED_TRACE(typed);
    TranscriptConsole t;
    t.runProgram<Treenne>(std::string(typed) + "\n");
    EXPECT_EQ(t.transcript(), join({opening(Title, Prompt + typed), fieldRows({-2147483647 - 1}, 16),
                                    {"", "Ancora? (s/n)"}}));
  }
}

// A refusal does not end the program: the question follows it as it follows an answered start.
TEST(Treenne, RefusesWhatIsNotANumber) {
  for (const char* typed : {"abc", "2147483648", "-2147483648", "3x"}) {
    SCOPED_TRACE(typed);
    TranscriptConsole t;
    t.runProgram<Treenne>(std::string(typed) + "\n");
    EXPECT_EQ(t.transcript(),
              join({opening(Title, Prompt + typed),
                    {"Deve essere un numero intero da -2147483648 (si scrive $80000000) a 2147483647.", "",
                     "Ancora? (s/n)"}}));
  }
}

// The first pass takes 3 and leaves 27 from the same line. The s answers the question, and the
// second prompt then gets 27 without another key, so its row shows no typed text.
TEST(Treenne, ANumberTypedAheadStartsTheNextPassAtOnce) {
  TranscriptConsole t;
  t.runProgram<Treenne>("3 27\ns");
  const std::vector<std::string> question{"", "Ancora? (s/n)"};
  EXPECT_EQ(t.transcript(),
            join({opening(Title, Prompt + "3 27"), fieldRows(sequenceFrom(3), 16), question,
                  {Title, "", "", "Con che numero proviamo? (max=2147483646)", ""},
                  fieldRows(sequenceFrom(27), 16), question}));
}

TEST(Treenne, StopsWithNothingMoreWritten) {
  ScriptedConsole s;
  s.type("1\nn");
  EXPECT_TRUE(s.runProgram<Treenne>());
  // The question and the space after it fill 14 columns, so a cursor at column 15 shows that the n
  // was not written.
  EXPECT_EQ(s.cursorColumn(), 15);
  EXPECT_EQ(s.cursorRow(), 9);
}

TEST(Treenne, DrawsTheValuesAgainstTheStepOnBothScales) {
  const struct {
    const char* typed;
    // One mark for each value, the start included, so one more than the steps: 27 has 112 points
    // and 111 steps.
    std::size_t points;
    // A logarithm needs a value above 0, so -7 has marks on the linear scale only.
    bool logarithmic;  // a scale of logarithms too
    const char* description;
  } cases[] = {
      {"27\n", 112, true, "La successione di 27 sale fino a 9232 al passo 77 e arriva a 1 dopo 111 passi."},
      {"8\n", 4, true, "La successione di 8 scende e arriva a 1 dopo 3 passi."},
      {"2\n", 2, true, "La successione di 2 scende e arriva a 1 dopo 1 passo."},
      {"1\n", 1, true, "La successione di 1 è già a 1: nessun passo."},
      {"-7\n", 1, false, "La successione di -7 si ferma subito: si fa un passo solo da un numero maggiore di 1."},
      {"113383\n", 120, true,
       "La successione di 113383 sale fino a 1654740898 al passo 118; al passo 119 arriva a 827370449, "
       "dispari, e 3 · 827370449 + 1 supererebbe 2147483647: lì si ferma."},
      {"715827883\n", 1, true,
       "La successione di 715827883 si ferma subito: è dispari e 3 · 715827883 + 1 supererebbe 2147483647."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto device = testing::recordedAnswers<Treenne>(std::string(c.typed) + "x");
    ASSERT_EQ(device.pictures().size(), 1u);
    const std::string& picture = device.pictures()[0];
    EXPECT_EQ(testing::descriptionOf(picture), c.description);
    const auto linear = testing::markValues(testing::groupOf(picture, "d-scala-lineare"));
    EXPECT_EQ(linear.size(), c.points);
    // Cuts off the newline that ends the typed text: for "27\n" the first mark must read "passo 0:
    // 27".
    EXPECT_EQ(linear.front(), "passo 0: " + std::string(c.typed).substr(0, std::string(c.typed).size() - 1));
    EXPECT_EQ(testing::markValues(testing::groupOf(picture, "d-scala-log")).size(), c.logarithmic ? c.points : 0);
    EXPECT_EQ(testing::rowsOf(device.tables()[0]).size(), c.points);
  }
}

}  // namespace
}  // namespace numeri
