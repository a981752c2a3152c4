/*
 * Checks the one-line answer of periodo in two ways: against lines written out by hand, and
 * against the dialogue for the same fractions. For the second, the rows of each dialogue pass are
 * put back together in the line's words, so that the two texts can be compared whole.
 */
#include "periodo_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "line_capture.h"
#include "pass_screens.h"
#include "periodo.h"

namespace numeri {
namespace {

using testing::LineRun;

LineRun runPeriodoLine(std::vector<std::string> arguments) {
  return testing::runLine("periodo", std::move(arguments), answerPeriodo);
}

TEST(PeriodoLine, TheExpansionAndBothLengthsOnOneLine) {
  struct Case {
    const char* n;
    const char* d;
    const char* line;
  };
  // The line shows the numbers as read, not as typed: $A comes out as 10 and +3 as 3. 64000 is 2^9
  // · 5^3, so 1/64000 ends after nine digits, the larger of the two exponents.
  const Case cases[] = {
      {"1", "12", "1/12 = 0,08(3); antiperiodo 2, periodo 1"},
      {"22", "7", "22/7 = 3,(142857); antiperiodo 0, periodo 6"},
      {"1", "4", "1/4 = 0,25; antiperiodo 2, periodo 0"},
      {"4", "2", "4/2 = 2; antiperiodo 0, periodo 0"},
      {"0", "1", "0/1 = 0; antiperiodo 0, periodo 0"},
      {"$A", "+3", "10/3 = 3,(3); antiperiodo 0, periodo 1"},
      {"2147483647", "64000", "2147483647/64000 = 33554,431984375; antiperiodo 9, periodo 0"},
      {"1", "64000", "1/64000 = 0,000015625; antiperiodo 9, periodo 0"},
  };
  for (const Case& c : cases) {
    const LineRun run = runPeriodoLine({c.n, c.d});
    EXPECT_EQ(run.out, std::vector<std::string>{c.line}) << c.n << "/" << c.d;
    EXPECT_EQ(run.status, 0);
  }
}

// 15999 digits are 49 blocks of 320 and 319 more, so the exact size shows whether digits are lost
// or doubled where spans meet.
TEST(PeriodoLine, ALongPeriodIsWrittenWhole) {
  const LineRun run = runPeriodoLine({"1", "63997"});
  ASSERT_EQ(run.out.size(), 1u);
  const std::string& line = run.out[0];
  EXPECT_TRUE(line.starts_with("1/63997 = 0,(0000156257"));
  EXPECT_TRUE(line.ends_with("); antiperiodo 0, periodo 15999"));
  EXPECT_EQ(line.size(), std::string("1/63997 = 0,()").size() + 15999 +
                             std::string("; antiperiodo 0, periodo 15999").size());
}

// Each refused argument gives its own line on err, in argument order; out stays empty and the
// status is 1.
TEST(PeriodoLine, EachBadArgumentGetsTheDialoguesMessageAndNoAnswer) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> err;
  };
  const std::string Natural = "Deve essere un numero naturale non superiore a 2147483647.";
  const Case cases[] = {
      {{"1", "64001"}, {"periodo: 64001: Troppo grande! Non deve superare 64000..."}},
      {{"1", "0"}, {"periodo: 0: Deve essere un numero naturale da 1 a 64000."}},
      {{"1", "uno"}, {"periodo: uno: Deve essere un numero naturale da 1 a 64000."}},
      {{"2147483648", "7"}, {"periodo: 2147483648: " + Natural}},
      {{"-1", "-7"},
       {"periodo: -1: " + Natural, "periodo: -7: Deve essere un numero naturale da 1 a 64000."}},
  };
  for (const Case& c : cases) {
    const LineRun run = runPeriodoLine(c.arguments);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, 1);
  }
}

// The dialogue's expansion row with its lengths, in the line's words.
std::string dialogueAnswer(const Screen& screen, const std::string& fraction) {
  // The search goes up from the question, so it stops at the nearest result. The "=" in the search
  // keeps 1/1 from matching 1/12.
  int row = testing::repeatQuestionRow(screen);
  while (row > 1 && !screen.rowText(row).starts_with(fraction + "=")) --row;
  std::string answer = screen.rowText(row);
  answer.replace(fraction.size(), 1, " = ");
  // The dialogue leaves out a length that is zero, while the line always writes both.
  std::string prePeriod = "0";
  std::string period = "0";
  for (++row; row < testing::repeatQuestionRow(screen); ++row) {
    const std::string text = screen.rowText(row);
    // 23 and 19 are the lengths of the two labels, so what remains is the number.
    if (text.starts_with("Lunghezza Antiperiodo: ")) prePeriod = text.substr(23);
    if (text.starts_with("Lunghezza Periodo: ")) period = text.substr(19);
  }
  return answer + "; antiperiodo " + prePeriod + ", periodo " + period;
}

TEST(PeriodoLine, AgreesWithTheDialogue) {
  std::vector<std::pair<int, int>> fractions;
  // Up to 60 the expansion stays on one row of the dialogue's screen.
  for (int d = 1; d <= 60; ++d)
    for (int n : {0, 1, 2, 3, 7, 10, 59, 100, 12345})
      fractions.emplace_back(n, d);
  std::string typed = "\n";  // the key that leaves the opening screen
  // The s after each denominator answers the repeat question and opens the next pass: 60
  // denominators by 9 numerators make 540 passes.
  for (const auto& [n, d] : fractions) typed += std::to_string(n) + "\n" + std::to_string(d) + "\ns";
  const auto passes = testing::passScreens(std::make_unique<Periodo>(), typed);
  ASSERT_EQ(passes.size(), fractions.size());
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    const auto [n, d] = fractions[i];
    const LineRun line = runPeriodoLine({std::to_string(n), std::to_string(d)});
    const std::string fraction = std::to_string(n) + "/" + std::to_string(d);
    ASSERT_EQ(line.out, std::vector<std::string>{dialogueAnswer(passes[i], fraction)}) << fraction;
  }
}

}  // namespace
}  // namespace numeri
