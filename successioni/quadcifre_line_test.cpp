#include "quadcifre_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_capture.h"
#include "quadcifre.h"
#include "sequence_transcript.h"

namespace numeri {
namespace {

using testing::LineRun;

LineRun runQuadcifreLine(std::vector<std::string> arguments, Charset charset = Charset::Utf8) {
  return testing::runLine("quadcifre", std::move(arguments), answerQuadcifre, charset);
}

TEST(QuadcifreLine, OneLinePerStartUpToOneOrFour) {
  const LineRun run = runQuadcifreLine({"7", "2", "1", "4", "-12", "$7FFFFFFF", "-2147483647"});
  EXPECT_EQ(run.out, (std::vector<std::string>{
                         "7 → 49 → 97 → 130 → 10 → 1",
                         "2 → 4",
                         "1",
                         "4",
                         "-12 → 5 → 25 → 29 → 85 → 89 → 145 → 42 → 20 → 4",
                         "2147483647 → 4609799 → 344 → 41 → 17 → 50 → 25 → 29 → 85 → 89 → 145 → 42 → "
                         "20 → 4",
                         "-2147483647 → 4609799 → 344 → 41 → 17 → 50 → 25 → 29 → 85 → 89 → 145 → 42 → "
                         "20 → 4",
                     }));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(runQuadcifreLine({"7"}, Charset::Ascii).out,
            std::vector<std::string>{"7 -> 49 -> 97 -> 130 -> 10 -> 1"});
}

TEST(QuadcifreLine, ZeroAndWordsGetTheDialoguesLine) {
  const LineRun run = runQuadcifreLine({"0", "2", "tre", "2147483648"});
  EXPECT_EQ(run.out, std::vector<std::string>{"2 → 4"});
  const std::string Rule = "Deve essere un intero da -2147483648 (scritto $80000000) a 2147483647, non 0.";
  EXPECT_EQ(run.err, (std::vector<std::string>{"quadcifre: 0: " + Rule, "quadcifre: tre: " + Rule,
                                               "quadcifre: 2147483648: " + Rule}));
  EXPECT_EQ(run.status, 1);
}

TEST(QuadcifreLine, AgreesWithTheDialogue) {
  std::vector<std::string> starts;
  for (int n = -1500; n <= 3000; ++n)
    if (n != 0) starts.push_back(std::to_string(n));
  // Below eight digits a value never fills its field, so the dialogue's words are values.
  for (int n = 9999999; n > 9999999 - 300; --n) starts.push_back(std::to_string(n));
  const LineRun line = runQuadcifreLine(starts);
  testing::expectLinesArePasses(line.out, testing::dialoguePasses<Quadcifre>(starts, "Da che numero iniziamo?"), starts);
}

}  // namespace
}  // namespace numeri
