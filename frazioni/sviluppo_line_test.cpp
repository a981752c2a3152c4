/*
 * Checks the command-line answer of sviluppo: runs go through testing::runLine, which gives back
 * the output lines, the error lines and the exit status. Fixed cases pin the exact text of answers
 * and refusals. The last test also plays many fractions through the dialogue and compares the
 * digits read off its screens with the line.
 */
#include "sviluppo_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "line_capture.h"
#include "pass_screens.h"
#include "sviluppo.h"

namespace numeri {
namespace {

using testing::LineRun;

LineRun runSviluppoLine(std::vector<std::string> arguments) {
  return testing::runLine("sviluppo", std::move(arguments), answerSviluppo);
}

TEST(SviluppoLine, TheExpansionToKDigits) {
  struct Case {
    std::vector<std::string> arguments;
    const char* line;
  };
  // Digits are cut, not rounded: 22/7 is 3,142857..., so five of them end in 5, not 6. $40 is 64
  // in hexadecimal. A count of 0 or below leaves the comma with nothing after it.
  const Case cases[] = {
      {{"22", "7", "5"}, "22/7 = 3,14285"},
      {{"1", "$40", "8"}, "1/64 = 0,01562500"},
      {{"1", "3", "0"}, "1/3 = 0,"},
      {{"1", "3", "-5"}, "1/3 = 0,"},
      {{"0", "1", "3"}, "0/1 = 0,000"},
      {{"2147483647", "214748365", "12"}, "2147483647/214748365 = 9,999999986030"},
  };
  for (const Case& c : cases) {
    const LineRun run = runSviluppoLine(c.arguments);
    EXPECT_EQ(run.out, std::vector<std::string>{c.line}) << c.line;
    EXPECT_EQ(run.status, 0);
  }
}

TEST(SviluppoLine, ALongExpansionIsOneLine) {
  // 100002 is 6 times 16667, so the digits of 1/7 stop at the end of a whole period 142857.
  const LineRun run = runSviluppoLine({"1", "7", "100002"});
  ASSERT_EQ(run.out.size(), 1u);
  EXPECT_EQ(run.out[0].size(), std::string("1/7 = 0,").size() + 100002);
  EXPECT_TRUE(run.out[0].ends_with("142857142857"));
}

TEST(SviluppoLine, EachBadArgumentGetsTheDialoguesMessageAndNoAnswer) {
  // All three are refused in one run, one error line each in argument order. 214748366 is one past
  // its limit and $100000000 is 4294967296.
  const LineRun run = runSviluppoLine({"-1", "214748366", "$100000000"});
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err,
            (std::vector<std::string>{
                "sviluppo: -1: Il numeratore deve essere un numero naturale non superiore a 2147483647.",
                "sviluppo: 214748366: Il denominatore deve essere un numero naturale da 1 a 214748365.",
                "sviluppo: $100000000: Il numero di cifre decimali deve essere un intero non "
                "superiore a 2147483647."}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(runSviluppoLine({"1", "0", "3"}).err,
            std::vector<std::string>{
                "sviluppo: 0: Il denominatore deve essere un numero naturale da 1 a 214748365."});
}

TEST(SviluppoLine, AgreesWithTheDialogue) {
  struct Fraction {
    int n, d, k;
  };
  std::vector<Fraction> fractions;
  // At most 60 digits keep the longest answer on one row of 80: 2147483647/1 takes 10 + 1 + 60 =
  // 71 columns.
  for (int d = 1; d <= 40; ++d)
    for (int n : {0, 1, 22, 355, 2147483647})
      for (int k : {0, 1, 7, 60}) fractions.push_back({n, d, k});
  fractions.push_back({2147483647, 214748365, 60});
  std::string typed = "\n";  // the key that leaves the opening screen
  for (const Fraction& f : fractions)
    typed += std::to_string(f.n) + "\n" + std::to_string(f.d) + "\n" + std::to_string(f.k) + "\ns";
  const auto passes = testing::passScreens(std::make_unique<Sviluppo>(), typed);
  ASSERT_EQ(passes.size(), fractions.size());
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    const Fraction& f = fractions[i];
    const std::string fraction = std::to_string(f.n) + "/" + std::to_string(f.d);
    const LineRun line =
        runSviluppoLine({std::to_string(f.n), std::to_string(f.d), std::to_string(f.k)});
    // The dialogue writes the digits two rows below its heading.
    const Screen& screen = passes[i];
    // Searches upward from the repeat question, since headings of earlier passes may still stand
    // higher on the screen.
    int row = testing::repeatQuestionRow(screen);
    while (row > 1 && screen.rowText(row) != "Sviluppo decimale della frazione " + fraction) --row;
    ASSERT_EQ(line.out, std::vector<std::string>{fraction + " = " + screen.rowText(row + 2)})
        << fraction << " " << f.k;
  }
}

}  // namespace
}  // namespace numeri
