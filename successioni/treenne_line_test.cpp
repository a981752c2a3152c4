/*
 * Runs answerTreenne on lists of arguments and compares the output lines, the error lines and the
 * status. The last test gives the same starts to the Treenne dialogue too and expects the same
 * values from both, so a change to only one of them shows up here.
 */
#include "treenne_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_capture.h"
#include "sequence_transcript.h"
#include "treenne.h"

namespace numeri {
namespace {

using testing::LineRun;

LineRun runTreenneLine(std::vector<std::string> arguments) {
  return testing::runLine("treenne", std::move(arguments), answerTreenne);
}

// 715827882 is even and is halved to 357913941, which is odd but still below TripleLimit: 3 ·
// 357913941 + 1 = 1073741824, a power of 2, so only halvings follow.
TEST(TreenneLine, OneLinePerStartDownToOne) {
  const LineRun run = runTreenneLine({"6", "1", "0", "-7", "$80000000", "715827882"});
  EXPECT_EQ(run.out, (std::vector<std::string>{
                         "6 → 3 → 10 → 5 → 16 → 8 → 4 → 2 → 1",
                         "1",
                         "0",
                         "-7",
                         "-2147483648",
                         "715827882 → 357913941 → 1073741824 → 536870912 → 268435456 → 134217728 → "
                         "67108864 → 33554432 → 16777216 → 8388608 → 4194304 → 2097152 → 1048576 → "
                         "524288 → 262144 → 131072 → 65536 → 32768 → 16384 → 8192 → 4096 → 2048 → "
                         "1024 → 512 → 256 → 128 → 64 → 32 → 16 → 8 → 4 → 2 → 1",
                     }));
  EXPECT_EQ(run.status, 0);
}

// 715827883 is the smallest odd value that cannot be tripled: 3 · 715827883 + 1 = 2147483650. Such
// a stop is an answer, not an error, so the status stays 0.
TEST(TreenneLine, TheOverflowStopIsSaidAndTheNextStartAnswered) {
  const LineRun run = runTreenneLine({"2147483647", "715827883", "4"});
  EXPECT_EQ(run.out, (std::vector<std::string>{"2147483647 (Si supera MaxLongInt)",
                                               "715827883 (Si supera MaxLongInt)", "4 → 2 → 1"}));
  EXPECT_EQ(run.status, 0);
}

// 2147483648 is one above the 32-bit range and is refused just as a word is. One refusal is enough
// for status 1, even though 2 is answered.
TEST(TreenneLine, AWordGetsTheDialoguesLine) {
  const LineRun run = runTreenneLine({"sei", "2147483648", "2"});
  EXPECT_EQ(run.out, std::vector<std::string>{"2 → 1"});
  const std::string Rule = "Deve essere un numero intero da -2147483648 (si scrive $80000000) a 2147483647.";
  EXPECT_EQ(run.err,
            (std::vector<std::string>{"treenne: sei: " + Rule, "treenne: 2147483648: " + Rule}));
  EXPECT_EQ(run.status, 1);
}

TEST(TreenneLine, AgreesWithTheDialogue) {
  std::vector<std::string> starts;
  for (int n = -100; n <= 4000; ++n) starts.push_back(std::to_string(n));
  // The dialogue ends after an overflow: only the last start may stop so.
  for (int n = 715827882; n > 715827882 - 300; --n)
    if (!runTreenneLine({std::to_string(n)}).out[0].ends_with(")")) starts.push_back(std::to_string(n));
  starts.push_back("2147483647");
  auto passes = testing::dialoguePasses<Treenne>(starts, "Con che numero proviamo?");
  ASSERT_FALSE(passes.empty());
  // The dialogue's own row for the stop, in the line's words.
  ASSERT_EQ(passes.back(), (std::vector<std::string>{"2147483647", "Si", "supera", "MaxLongInt"}));
  passes.back() = {"2147483647 (Si supera MaxLongInt)"};
  testing::expectLinesArePasses(runTreenneLine(starts).out, passes, starts);
}

}  // namespace
}  // namespace numeri
