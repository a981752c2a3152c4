/*
 * Checks the command-line form through captured output, errors and exit status. It covers accepted
 * starts, refused ones mixed with a good one, and agreement with the dialogue over many starts.
 */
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
  // A stop value given as start still shows one step, so 1 yields two values. $10 is hexadecimal:
  // 16 gives 1 + 216 = 217.
  const LineRun run = runCubicifreLine({"12", "1000", "1", "153", "9999999", "$10"});
  EXPECT_EQ(run.out, (std::vector<std::string>{
                         "12 → 9 → 729 → 1080 → 513 → 153",
                         "1000 → 1",
                         "1 → 1",
                         "153 → 153",
                         "9999999 → 5103 → 153",
                         "16 → 217 → 352 → 160",
                     }));
  EXPECT_EQ(run.status, 0);
}

TEST(CubicifreLine, OutsideOneTo9999999TheDialoguesLine) {
  const std::vector<std::string> refused = {"0",        "-5",         "-9999999",  "-10000000",
                                            "10000000", "2147483647", "$80000000", "x"};
  std::vector<std::string> arguments = refused;
  // The good start comes last, to show that eight refusals do not keep it from being answered,
  // while the status still becomes 1.
  arguments.push_back("3");
  const LineRun run = runCubicifreLine(arguments);
  EXPECT_EQ(run.out, std::vector<std::string>{"3 → 27 → 351 → 153"});
  std::vector<std::string> messages;
  // Each message repeats the argument as typed, so $80000000 keeps its hexadecimal form.
  for (const std::string& argument : refused)
    messages.push_back("cubicifre: " + argument +
                       ": Deve essere un numero naturale da 1 a 9999999 (al massimo 7 cifre).");
  EXPECT_EQ(run.err, messages);
  EXPECT_EQ(run.status, 1);
}

TEST(CubicifreLine, AgreesWithTheDialogue) {
  std::vector<std::string> starts;
  for (int n = 1; n <= 3000; ++n) starts.push_back(std::to_string(n));
  // Below eight digits a value never fills its field, so the dialogue's words are values.
  for (int n = 9999999; n > 9999999 - 300; --n) starts.push_back(std::to_string(n));
  const LineRun line = runCubicifreLine(starts);
  // Both forms get the same starts in the same order, so that each line can be matched with its
  // pass.
  testing::expectLinesArePasses(line.out, testing::dialoguePasses<Cubicifre>(starts, "Da che numero iniziamo?"), starts);
}

}  // namespace
}  // namespace numeri
