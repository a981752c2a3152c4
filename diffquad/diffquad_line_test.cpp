/*
 * Checks the command-line form of diffquad: its lines, its refusals and its exit status, as
 * captured from answerDiffquad. The last test also plays the dialogue over 700 numbers and
 * requires the same expressions and count from both forms, once their differences in notation are
 * evened out.
 */
#include "diffquad_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diffquad.h"
#include "line_capture.h"
#include "pass_screens.h"

namespace numeri {
namespace {

using testing::LineRun;

LineRun runDiffquadLine(std::vector<std::string> arguments, Charset charset = Charset::Utf8) {
  return testing::runLine("diffquad", std::move(arguments), answerDiffquad, charset);
}

std::string count(int count, int n) {
  return "Ho trovato " + std::to_string(count) + (count == 1 ? " espressione di " : " espressioni di ") +
         std::to_string(n) + " come differenza di due quadrati.";
}

TEST(DiffquadLine, EachExpressionThenTheCount) {
  struct Case {
    const char* argument;
    std::vector<std::string> lines;
  };
  // The argument $10 is hexadecimal, so it stands for 16; 1 and 16 are squares themselves and so
  // have an expression with b = 0.
  const Case cases[] = {
      {"15", {"15 = 4² − 1²", "15 = 8² − 7²", count(2, 15)}},
      {"1", {"1 = 1² − 0²", "Ho trovato 1 espressione di 1 come differenza di due quadrati."}},
      {"3", {"3 = 2² − 1²", count(1, 3)}},
      {"2", {count(0, 2)}},
      {"$10", {"16 = 4² − 0²", "16 = 5² − 3²", count(2, 16)}},
      {"92680",
       {"92680 = 401² − 261²", "92680 = 697² − 627²", "92680 = 1669² − 1641²",
        "92680 = 2327² − 2307²", "92680 = 3317² − 3303²", "92680 = 4639² − 4629²",
        "92680 = 11587² − 11583²", "92680 = 23171² − 23169²", count(8, 92680)}},
  };
  for (const Case& c : cases) {
    const LineRun run = runDiffquadLine({c.argument});
    EXPECT_EQ(run.out, c.lines) << c.argument;
    EXPECT_EQ(run.status, 0);
  }
  EXPECT_EQ(runDiffquadLine({"15"}, Charset::Ascii).out,
            (std::vector<std::string>{"15 = 4^2 - 1^2", "15 = 8^2 - 7^2", count(2, 15)}));
}

TEST(DiffquadLine, OutsideOneTo92680TheRangeFromOne) {
  const std::string Rule = "Deve essere un numero naturale da 1 a 92680.";
  // 2147483648 is one more than a signed 32-bit number can hold; like the word, it gets the range
  // rule, with the argument quoted as typed.
  for (const char* argument : {"0", "92681", "-15", "quindici", "2147483648"}) {
    const LineRun run = runDiffquadLine({argument});
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, std::vector<std::string>{"diffquad: " + std::string(argument) + ": " + Rule});
    EXPECT_EQ(run.status, 1);
  }
}

TEST(DiffquadLine, AgreesWithTheDialogue) {
  std::vector<int> numbers;
  for (int n = 1; n <= 600; ++n) numbers.push_back(n);
  for (int n = 92680; n > 92680 - 100; --n) numbers.push_back(n);
  std::string typed;
  // The s after each number answers the repeat question, so a single run takes them all.
  for (int n : numbers) typed += std::to_string(n) + "\ns";
  const auto passes = testing::passScreens(std::make_unique<Diffquad>(), typed);
  ASSERT_EQ(passes.size(), numbers.size());
  std::size_t compared = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const Screen& screen = passes[i];
    std::vector<std::string> listed;
    // Searches upwards from the repeat question for the row where the number was typed; the list
    // lies between the two.
    int row = testing::repeatQuestionRow(screen);
    while (row >= 1 && !screen.rowText(row).starts_with("Che numero ?")) --row;
    if (row < 1) continue;  // scrolled away
    for (++row; row < testing::repeatQuestionRow(screen); ++row) {
      std::string text = cp437ToUtf8(screen.rowText(row));
      if (text.empty()) continue;
      // In UTF-8 the ² takes two bytes and the hyphen one, hence 3. Only the first ² has a hyphen
      // behind it.
      if (const auto minus = text.find("²-"); minus != std::string::npos) text.replace(minus, 3, "² − ");
      // The dialogue's fixed line keeps the plural for one expression too.
      if (text.starts_with("Ho trovato 1 espressioni")) text.replace(13, 11, "espressione");
      listed.push_back(text);
    }
    ++compared;
    ASSERT_EQ(runDiffquadLine({std::to_string(numbers[i])}).out, listed) << numbers[i];
  }
  // Guards against a comparison that skips nearly everything: at most 19 of the 700 lists may have
  // scrolled away.
  EXPECT_GT(compared, numbers.size() - 20);
}

}  // namespace
}  // namespace numeri
