/*
 * Checks the one-line answers of fattori: their notation in UTF-8 and in ASCII, the refusal of bad
 * arguments, and their agreement with the dialogue. The runs go through one helper, which captures
 * output lines, error lines and exit status. The last test drives the Fattori dialogue over the
 * same numbers, rebuilds each factorization from its two screen rows and compares it with the line
 * form.
 */
#include "fattori_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fattori.h"
#include "line_capture.h"
#include "pass_screens.h"
#include "prime_table_fixture.h"

namespace numeri {
namespace {

using testing::LineRun;

LineRun runFattoriLine(std::vector<std::string> arguments, Charset charset = Charset::Utf8) {
  return testing::runLine(
      "fattori", std::move(arguments),
      [](std::span<char* const> a, LineOutput& out) {
        answerFattori(a, out, testing::builtPrimeFileDirectories());
      },
      charset);
}

const std::string Rule = "Deve essere un numero naturale non superiore a 2147483647.";

TEST(FattoriLine, OneLinePerNumberInTheSchoolNotation) {
  struct Case {
    const char* argument;
    const char* line;
  };
  // The cases sit at the edges: 0 and 1 have no prime factors, 2147483647 is the largest number
  // taken and itself prime, and 46337 is the largest prime whose square still fits in 31 bits. A
  // sign and the hexadecimal $ may stand together, as in +$100.
  const Case cases[] = {
      {"360", "360 = 2³ · 3² · 5"},
      {"0", "0: non ha una scomposizione in fattori primi, perché nessun prodotto di numeri primi vale 0."},
      {"1", "1 = 1"},
      {"2", "2 = 2"},
      {"-0", "0: non ha una scomposizione in fattori primi, perché nessun prodotto di numeri primi vale 0."},
      {"2147483647", "2147483647 = 2147483647"},
      {"1073741824", "1073741824 = 2³⁰"},
      {"2147117569", "2147117569 = 46337²"},
      {"2095133040", "2095133040 = 2⁴ · 3⁴ · 5 · 7 · 11 · 13 · 17 · 19"},
      {"+$100", "256 = 2⁸"},
      {"$7fffffff", "2147483647 = 2147483647"},
      // As long as a typed word may be.
      {"00000000000000000000000000000012", "12 = 2² · 3"},
  };
  for (const Case& c : cases) {
    const LineRun run = runFattoriLine({c.argument});
    EXPECT_EQ(run.out, std::vector<std::string>{c.line}) << c.argument;
    EXPECT_TRUE(run.err.empty()) << c.argument;
    EXPECT_EQ(run.status, 0) << c.argument;
  }
}

TEST(FattoriLine, WithoutUnicodeTheMarksAreAscii) {
  EXPECT_EQ(runFattoriLine({"360", "1024"}, Charset::Ascii).out,
            (std::vector<std::string>{"360 = 2^3 * 3^2 * 5", "1024 = 2^10"}));
}

TEST(FattoriLine, ABadArgumentIsRefusedAndTheOthersAreAnswered) {
  // 2147483648 is one more than the largest number taken. The good arguments stand first and last,
  // so a run that stopped at the first refusal would lose the 7.
  const LineRun run =
      runFattoriLine({"12", "2147483648", "-1", "sette", "$FFFFFFFF", "", "1\x1b[2J",
                      "0000000000000000000000000000000012", "7"});
  EXPECT_EQ(run.out, (std::vector<std::string>{"12 = 2² · 3", "7 = 7"}));
  EXPECT_EQ(run.err, (std::vector<std::string>{
                         "fattori: 2147483648: " + Rule,
                         "fattori: -1: " + Rule,
                         "fattori: sette: " + Rule,
                         "fattori: $FFFFFFFF: " + Rule,
                         "fattori: : " + Rule,
                         // A control character of an argument never reaches the terminal.
                         "fattori: 1?[2J: " + Rule,
                         // Longer than a typed word: refused whole, never cut to 0.
                         "fattori: 0000000000000000000000000000000012: " + Rule,
                     }));
  // One refusal is enough for status 1, although two numbers were answered.
  EXPECT_EQ(run.status, 1);
}

// The dialogue's rows 9 and 10 joined, each raised exponent after a caret.
std::string dialogueFactorization(const Screen& screen) {
  const std::string exponents = testing::rowOf(screen, Fattori::ExponentRow);
  const std::string factors = testing::rowOf(screen, Fattori::FactorRow);
  std::string joined;
  bool raised = false;
  // Runs to the end of the longer row: in 2³⁰ the exponent stands to the right of the last factor,
  // beyond the end of the factor row.
  for (std::size_t c = 0; c < factors.size() || c < exponents.size(); ++c) {
    const char e = c < exponents.size() ? exponents[c] : ' ';
    if (e != ' ') {
      // Only the first digit of an exponent gets the caret, so that 30 becomes ^30 and not ^3^0.
      if (!raised) joined += '^';
      joined += e;
    } else if (c < factors.size()) {
      joined += factors[c];
    }
    raised = e != ' ';
  }
  return joined;
}

TEST(FattoriLine, AgreesWithTheDialogue) {
  std::vector<std::string> arguments;
  for (int n = 0; n <= 1500; ++n) arguments.push_back(std::to_string(n));
  // Counts down from the largest int, since a loop counting up to it would overflow on its last
  // step.
  for (int n = 2147483647; n > 2147483647 - 300; --n) arguments.push_back(std::to_string(n));
  for (const char* n : {"1073741824", "2147117569", "2095133040", "1162261467", "2140320249"})
    arguments.push_back(n);
  std::string typed;
  // Each number is ended by Enter, and the s then answers "Ancora?" so that the next pass begins.
  for (const std::string& n : arguments) typed += n + "\ns";
  const auto passes = testing::passScreens(
      std::make_unique<Fattori>(testing::builtPrimeFileDirectories()), typed);
  const LineRun line = runFattoriLine(arguments, Charset::Ascii);
  // Both counts must match before the loop, which uses one index for all three lists.
  ASSERT_EQ(passes.size(), arguments.size());
  ASSERT_EQ(line.out.size(), arguments.size());
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string expected = line.out[i];
    // The dialogue sets no spaces around its sign: "2^3 * 3^2 * 5" becomes "2^3*3^2*5".
    for (std::size_t at; (at = expected.find(" * ")) != std::string::npos;) expected.replace(at, 3, "*");
    // The dialogue writes nothing after "1 = ", and 0 as "0 = 0".
    if (arguments[i] == "1") expected = "1 =";
    if (arguments[i] == "0") expected = "0 = 0";
    ASSERT_EQ(dialogueFactorization(passes[i]), expected) << arguments[i];
  }
}

}  // namespace
}  // namespace numeri
