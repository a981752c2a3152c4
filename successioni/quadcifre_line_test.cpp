/*
 * Checks the command-line form through captured output, errors and exit status, in UTF-8 and once
 * in ASCII. Refused starts are mixed with a good one, and a long list of starts is compared with
 * what the dialogue writes.
 */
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
  // 1 and 4 are tested before any step, so their lines hold a single value and no arrow. 9999999
  // and its negative share all sums, beginning with 7 · 81 = 567.
  const LineRun run = runQuadcifreLine({"7", "2", "1", "4", "-12", "9999999", "-9999999"});
  EXPECT_EQ(run.out, (std::vector<std::string>{
                         "7 → 49 → 97 → 130 → 10 → 1",
                         "2 → 4",
                         "1",
                         "4",
                         "-12 → 5 → 25 → 29 → 85 → 89 → 145 → 42 → 20 → 4",
                         "9999999 → 567 → 110 → 2 → 4",
                         "-9999999 → 567 → 110 → 2 → 4",
                     }));
  EXPECT_EQ(run.status, 0);
  // The arrow comes from the output's symbols, so the ASCII form has -> in its place.
  EXPECT_EQ(runQuadcifreLine({"7"}, Charset::Ascii).out,
            std::vector<std::string>{"7 -> 49 -> 97 -> 130 -> 10 -> 1"});
}

TEST(QuadcifreLine, ZeroWordsAndMoreThanSevenDigitsGetTheDialoguesLine) {
  const std::vector<std::string> refused = {"0",          "tre",        "10000000", "-10000000",
                                            "2147483647", "$80000000", "2147483648"};
  std::vector<std::string> arguments = refused;
  // The good start goes between two refused ones, to show that a refusal stops neither the answers
  // nor the refusals after it.
  arguments.insert(arguments.begin() + 1, "2");
  const LineRun run = runQuadcifreLine(arguments);
  EXPECT_EQ(run.out, std::vector<std::string>{"2 → 4"});
  std::vector<std::string> messages;
  // The loop goes over refused and not arguments, as the accepted 2 must leave no message.
  for (const std::string& argument : refused)
    messages.push_back("quadcifre: " + argument +
                       ": Deve essere un intero da -9999999 a 9999999 (al massimo 7 cifre), diverso da 0.");
  EXPECT_EQ(run.err, messages);
  EXPECT_EQ(run.status, 1);
}

TEST(QuadcifreLine, AgreesWithTheDialogue) {
  std::vector<std::string> starts;
  // Zero is left out because it is refused and would have no line to compare.
  for (int n = -1500; n <= 3000; ++n)
    if (n != 0) starts.push_back(std::to_string(n));
  // A value never overfills its field, so the dialogue's words are values.
  for (int n = 9999999; n > 9999999 - 300; --n) starts.push_back(std::to_string(n));
  // The lowest starts are written with eight characters, sign included, which is the whole width
  // of the dialogue's field.
  for (int n = -9999999; n < -9999999 + 100; ++n) starts.push_back(std::to_string(n));
  const LineRun line = runQuadcifreLine(starts);
  testing::expectLinesArePasses(line.out, testing::dialoguePasses<Quadcifre>(starts, "Da che numero iniziamo?"), starts);
}

}  // namespace
}  // namespace numeri
