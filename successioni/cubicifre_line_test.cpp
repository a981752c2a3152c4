#include "cubicifre_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cubicifre.h"
#include "line_capture.h"
#include "sequence_transcript.h"

namespace numeri {
namespace {

using testing::LineRun;

LineRun runCubicifreLine(std::vector<std::string> arguments) {
  return testing::runLine("cubicifre", std::move(arguments), answerCubicifre);
}

TEST(CubicifreLine, OneLinePerStartUpToItsCycle) {
  const LineRun run = runCubicifreLine({"12", "1000", "1", "153", "999999999", "$10"});
  EXPECT_EQ(run.out, (std::vector<std::string>{
                         "12 → 9 → 729 → 1080 → 513 → 153",
                         "1000 → 1",
                         "1 → 1",
                         "153 → 153",
                         "999999999 → 997007373 → 991027713 → 973242993 → 921168882 → 781231722 → "
                         "476379936 → 107852247 → 1226103 → 261 → 225 → 141 → 66 → 432 → 99 → 1458 → "
                         "702 → 351 → 153",
                         "16 → 217 → 352 → 160",
                     }));
  EXPECT_EQ(run.status, 0);
}

TEST(CubicifreLine, OutsideOneTo999999999TheDialoguesLine) {
  const LineRun run = runCubicifreLine({"0", "1000000000", "-5", "x", "3"});
  EXPECT_EQ(run.out, std::vector<std::string>{"3 → 27 → 351 → 153"});
  const std::string Rule = "Deve essere un numero naturale da 1 a 999999999.";
  EXPECT_EQ(run.err, (std::vector<std::string>{"cubicifre: 0: " + Rule, "cubicifre: 1000000000: " + Rule,
                                               "cubicifre: -5: " + Rule, "cubicifre: x: " + Rule}));
  EXPECT_EQ(run.status, 1);
}

TEST(CubicifreLine, AgreesWithTheDialogue) {
  std::vector<std::string> starts;
  for (int n = 1; n <= 3000; ++n) starts.push_back(std::to_string(n));
  // Below eight digits a value never fills its field, so the dialogue's words are values.
  for (int n = 9999999; n > 9999999 - 300; --n) starts.push_back(std::to_string(n));
  const LineRun line = runCubicifreLine(starts);
  testing::expectLinesArePasses(line.out, testing::dialoguePasses<Cubicifre>(starts, "Da che numero iniziamo?"), starts);
}

}  // namespace
}  // namespace numeri
