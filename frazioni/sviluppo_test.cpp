/*
 * Tests sviluppo in two ways. Some tests play the whole program on scripted keys and read the
 * screen, the recorded answers or the picture; others call setExpansion and then expansionDigits
 * directly and collect the blocks of digits. The digits are held against fixed text or against
 * plainDigits, a simple loop of one step per digit. The break request is shared by the whole
 * process, so a test that raises it must clear it before the next run.
 */
#include "sviluppo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

#include "break_key.h"
#include "digit_run.h"
#include "picture_reading.h"
#include "scripted_console.h"
#include "scripted_device.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// Rows of one pass on a fresh screen: the three prompts on rows 4 to 6, the
// heading on row 8, the digits on row 10.
constexpr int DigitsRow = 10;

// The three answers in the order the program asks for them, each ended by Enter.
std::string answers(const std::string& n, const std::string& d, const std::string& k) {
  return n + "\n" + d + "\n" + k + "\n";
}

// The digits of n/d from one chain of long division, a division per step.
std::string plainDigits(std::int32_t n, std::int32_t d, std::int32_t k) {
  std::string digits;
  // Starting from the remainder leaves out the integer part. For 22/7, r starts at 1 and the steps
  // give 1, 4, 2, with remainders 3, 2, 6.
  std::int32_t r = n % d;
  std::int8_t digit = 0;
  for (std::int32_t i = 0; i < k; ++i) {
    digitStep(d, r, digit);
    digits += static_cast<char>('0' + digit);
  }
  return digits;
}

std::string expansionDigits(std::int32_t n, std::int32_t d, std::int32_t k) {
  Sviluppo sviluppo;
  // setExpansion must come first: it gives the fraction and the count that expansionDigits works
  // on.
  sviluppo.setExpansion(n, d, k);
  std::string digits;
  // Blocks are joined as they come, so the result doesn't show where one ends and the next begins.
  sviluppo.expansionDigits([&](std::string_view block) { digits += block; });
  return digits;
}

// Presses the break key when the screen has changed a given number of times
// more.
class BreakingDevice : public ScriptedDevice {
 public:
  void breakAfter(int changes) { changesLeft_ = changes; }
  void screenChanged(const Screen&) override {
    // Fires once, on the change that brings the count to 0. A device never armed goes from 0 to -1
    // and on down, so it doesn't press the key.
    if (--changesLeft_ == 0) requestBreak();
  }

 private:
  int changesLeft_ = 0;
};

TEST(Sviluppo, CreditsScreenWaitsWithTheCursorHidden) {
  ScriptedConsole s;
  // No key is typed, so the program is still waiting when the input ends and the run gives false.
  EXPECT_FALSE(s.runProgram<Sviluppo>());
  EXPECT_EQ(s.screen().rowText(10).find("SVILUPPO INGENUO DI UNA FRAZIONE"), 24u);
  EXPECT_EQ(s.row(22), "║" + std::string(32, ' ') + "Premi un tasto" + std::string(32, ' ') + "║");
  EXPECT_FALSE(s.screen().cursorVisible());
  // Column 34 is the P of "Premi": one frame cell and 32 blanks come before it.
  EXPECT_EQ(s.cell(34, 22).foreground(), White);
}

TEST(Sviluppo, HeadingThenDigits) {
  const struct {
    const char *n, *d, *k, *digits;
  } cases[] = {
      {"1", "7", "10", "0,1428571428"},
      {"22", "7", "5", "3,14285"},
      {"1", "4", "5", "0,25000"},
      {"7", "1", "3", "7,000"},
      {"5", "2", "0", "2,"},
      {"5", "2", "-3", "2,"},
      {"0", "9", "4", "0,0000"},
      {"214748364", "214748365", "20", "0,99999999534338713125"},
      {"2147483647", "214748365", "20", "9,99999998603016139377"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    ScriptedConsole s;
    s.type(answers(c.n, c.d, c.k));  // the first key also ends the credits screen
    // False because the input ends at the repeat question; a run that is answered n gives true.
    EXPECT_FALSE(s.runProgram<Sviluppo>());
    const std::string n = c.n, d = c.d, k = c.k;
    EXPECT_EQ(s.rows(3, 12), "\n"
                             "Numeratore? " + n + "\n"
                             "Denominatore? " + d + "\n"
                             "Quante cifre decimali? " + k + "\n"
                             "\n"
                             "Sviluppo decimale della frazione " + n + "/" + d + "\n"
                             "\n" +
                             c.digits + "\n"
                             "\n"
                             "Ancora? (s/n)\n");
    // The question takes 13 columns and a blank follows it, which the row text doesn't show.
    EXPECT_EQ(s.cursorColumn(), 15);
  }
}

TEST(Sviluppo, LongExpansionWrapsWithoutLineEnd) {
  ScriptedConsole s;
  s.type(answers("1", "3", "200"));
  s.runProgram<Sviluppo>();
  // "0," and 78 digits fill the first row, then come 80 and 42: 200 in all. A line end written
  // after a full row would show here as a blank row.
  EXPECT_EQ(s.rows(DigitsRow, DigitsRow + 4), "0," + std::string(78, '3') + "\n" +
                                                  std::string(80, '3') + "\n" +
                                                  std::string(42, '3') + "\n"
                                                  "\n"
                                                  "Ancora? (s/n)\n");
}

TEST(Sviluppo, RefusesWhatItCannotComputeWith) {
  const std::string numerator = "Il numeratore deve essere un numero naturale non superiore a 2147483647.";
  const std::string denominator = "Il denominatore deve essere un numero naturale da 1 a 214748365.";
  const std::string digits =
      "Il numero di cifre decimali deve essere un intero non superiore a 2147483647.";
  // The limits are tried one step outside: 214748366 and 2147483648. $FFFFFFFF must be refused
  // whether it is taken as 4294967295 or as -1 in 32 bits. All three prompts are answered before
  // the message appears, so a bad first answer doesn't cut the questions short.
  const struct {
    std::string typed, message;
  } cases[] = {
      {answers("-1", "7", "3"), numerator},
      {answers("uno", "7", "3"), numerator},
      {answers("-1", "0", "x"), numerator},  // the first refused value is named
      {answers("1", "0", "3"), denominator},
      {answers("1", "-7", "3"), denominator},
      {answers("1", "214748366", "3"), denominator},
      {answers("1", "$FFFFFFFF", "3"), denominator},
      {answers("1", "7", "tre"), digits},
      {answers("1", "7", "2147483648"), digits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedConsole s;
    s.type(c.typed);
    EXPECT_FALSE(s.runProgram<Sviluppo>());
    EXPECT_EQ(s.rows(7, 10), "\n" + c.message + "\n"
                             "\n"
                             "Ancora? (s/n)\n");
    // With the repeat question on row 10 as the last text, neither heading nor digits can have
    // followed the refusal.
    EXPECT_EQ(s.screen().lastTextRow(), 10);
  }
}

TEST(Sviluppo, EnterStartsAgainAndNoSaysGoodbye) {
  ScriptedConsole s;
  // "1 2" is read as 1: the prompt row keeps what was typed, while the heading shows 1/8. The lone
  // Enter answers the repeat question and starts a second pass; n ends the program.
  s.type(answers("1 2", "8", "3") + "\n" + answers("2", "3", "4") + "n");
  EXPECT_TRUE(s.runProgram<Sviluppo>());
  // The two passes and the farewell have pushed everything up by two rows.
  EXPECT_EQ(s.rows(2, 23),
            "Numeratore? 1 2\n"
            "Denominatore? 8\n"
            "Quante cifre decimali? 3\n"
            "\n"
            "Sviluppo decimale della frazione 1/8\n"
            "\n"
            "0,125\n"
            "\n"
            "Ancora? (s/n)\n"
            "\n"
            "\n"
            "Numeratore? 2\n"
            "Denominatore? 3\n"
            "Quante cifre decimali? 4\n"
            "\n"
            "Sviluppo decimale della frazione 2/3\n"
            "\n"
            "0,6666\n"
            "\n"
            "Ancora? (s/n)\n"
            "\n"
            "Grazie per aver usato questo programma!\n");
  EXPECT_EQ(s.cursorRow(), 25);
  EXPECT_EQ(s.cursorColumn(), 1);
}

// Long expansions are worked out in blocks of side-by-side chains and end
// with the plain loop: on both sides of every seam, the plain chain's digits.
TEST(Sviluppo, BlocksGiveTheDigitsOfOneChain) {
  // Taken from DigitLanes, so the counts below stay on the seams if the block size changes.
  constexpr std::int32_t Block = DigitLanes::BlockDigits;
  const struct {
    // 214748364/214748365 starts from the largest remainder the denominator limit allows; ten
    // times it, 2147483640, still fits in 32 signed bits.
    std::int32_t n, d;
  } fractions[] = {
      {1, 7}, {1, 63949}, {5, 1}, {0, 9}, {12, 3},  // d = 1 and remainder 0 make every digit 0
      {214748364, 214748365}, {2147483647, 214748365}, {1, 214748365}, {214748362, 214748363},
  };
  // Just under, at and just over one block, then whole blocks alone, and whole blocks followed by
  // a remainder.
  const std::int32_t counts[] = {Block - 1, Block, Block + 1, 2 * Block, 7 * Block + 13, 100'003};
  for (const auto& f : fractions) {
    for (const std::int32_t k : counts) {
      SCOPED_TRACE(std::to_string(f.n) + "/" + std::to_string(f.d) + ", " + std::to_string(k));
      const std::string plain = plainDigits(f.n, f.d, k);
      const std::string ours = expansionDigits(f.n, f.d, k);
      // The sizes must agree before std::mismatch runs, because it reads as many digits of plain
      // as ours has.
      ASSERT_EQ(ours.size(), plain.size());
      const auto differ = std::mismatch(ours.begin(), ours.end(), plain.begin()).first;
      ASSERT_EQ(differ, ours.end()) << "first different digit: " << differ - ours.begin() + 1;
    }
  }
}

// The digits go out in runs that end with the row or the block: a break key
// that comes when the device is told of a run, also one that ends mid-row,
// stops the digits right after it.
TEST(Sviluppo, TheBreakKeyStopsTheDigitsAfterTheLastRunShown) {
  const std::string plain = plainDigits(1, 7, 1000);
  // After "0," each block of 320 digits is runs of 78, 80, 80, 80 and 2.
  const struct {
    // "0," and a block make 322 characters, four rows and 2 columns, so the next block starts in
    // column 3 again with a run of 78. Six runs are therefore 320 + 78 = 398 digits, and fifteen
    // are three blocks, 960, still short of the 1000 asked for.
    int runs, digits;
  } cases[] = {{1, 78}, {4, 318}, {5, 320}, {6, 398}, {15, 960}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runs);
    BreakingDevice device;
    Console console(device);
    console.writeText("0,");
    Sviluppo sviluppo;
    sviluppo.setExpansion(1, 7, 1000);
    // Armed only after "0," is written, so that the count covers the runs of digits alone.
    device.breakAfter(c.runs);
    EXPECT_THROW(sviluppo.expansionDigits([&](std::string_view digits) { writeDigits(console, digits); }),
                 BreakKey);
    // A request left standing would reach the next case, which has a new device but the same break
    // state.
    clearBreak();
    std::string written;
    // Rows are joined with nothing between them, as the digits wrap without a line end.
    for (int row = 1; row <= console.screen().lastTextRow(); ++row) written += console.screen().rowText(row);
    EXPECT_EQ(written, "0," + plain.substr(0, static_cast<std::size_t>(c.digits)));
  }
}

TEST(Sviluppo, HandsTheDeviceHowOftenEachDigitWasWritten) {
  // counts is indexed by digit: 1428571428 has two each of 1, 2, 4 and 8 and one each of 5 and 7.
  // For 100000 digits, 16666 periods of six leave four more, 1, 4, 2 and 8, hence 16667 for these.
  // first stops at 32 digits, and a negative count is reported as typed.
  const struct {
    const char* typed;
    const char* facts;
  } cases[] = {
      {"1\n7\n10\n", R"({"program":"sviluppo","n":1,"d":7,"digits":10,"quotient":0,)"
                       R"("first":"1428571428","counts":[0,2,2,0,2,1,0,1,2,0]})"},
      {"7\n1\n3\n", R"({"program":"sviluppo","n":7,"d":1,"digits":3,"quotient":7,)"
                      R"("first":"000","counts":[3,0,0,0,0,0,0,0,0,0]})"},
      {"5\n2\n0\n", R"({"program":"sviluppo","n":5,"d":2,"digits":0,"quotient":2,)"
                      R"("first":"","counts":[0,0,0,0,0,0,0,0,0,0]})"},
      {"5\n2\n-3\n", R"({"program":"sviluppo","n":5,"d":2,"digits":-3,"quotient":2,)"
                       R"("first":"","counts":[0,0,0,0,0,0,0,0,0,0]})"},
      // In blocks of side-by-side chains, and a remainder of single steps.
      {"1\n7\n100000\n", R"({"program":"sviluppo","n":1,"d":7,"digits":100000,"quotient":0,)"
                           R"("first":"14285714285714285714285714285714",)"
                           R"("counts":[0,16667,16667,0,16667,16666,0,16666,16667,0]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(testing::answersOf<Sviluppo>(std::string(" ") + c.typed), std::vector<std::string>{c.facts});
  }
}

TEST(Sviluppo, ARefusedFractionAndABrokenExpansionHaveNoAnswer) {
  BreakingDevice device;
  device.recordAnswers();
  // The first pass is refused for its denominator 0, the carriage return starts another, and the
  // second is broken off: a million digits would fill 12500 rows.
  device.type(" 1\n0\n5\n\r1\n3\n1000000\n");
  device.breakAfter(3000);  // well into the digits of 1/3, a row of them a change
  Console console(device);
  Sviluppo sviluppo;
  EXPECT_THROW(sviluppo.run(console), BreakKey);
  clearBreak();
  // run lets BreakKey out without writing a break mark, so the last row is still a full row of
  // digits.
  EXPECT_EQ(console.screen().rowText(console.screen().lastTextRow()), std::string(80, '3'));
  EXPECT_TRUE(device.answers().empty());
}

TEST(Sviluppo, DrawsABarForEachDigit) {
  // The sentence groups the digits by how often they occur, the most frequent first, and has its
  // own wording for a single digit, a single occurrence and no digits at all.
  const struct {
    const char* typed;
    const char* description;
  } cases[] = {
      {"1\n7\n100000\n", "Le 100000 cifre di 1/7 dopo la virgola: 1, 2, 4 e 8 compaiono 16667 volte; 5 e 7 "
                           "compaiono 16666 volte; 0, 3, 6 e 9 non compaiono mai."},
      {"1\n4\n3\n", "Le 3 cifre di 1/4 dopo la virgola: 0, 2 e 5 compaiono 1 volta; 1, 3, 4, 6, 7, 8 e 9 "
                      "non compaiono mai."},
      {"1\n3\n1\n", "L'unica cifra di 1/3 dopo la virgola: 3 compare 1 volta; 0, 1, 2, 4, 5, 6, 7, 8 e 9 "
                      "non compaiono mai."},
      {"5\n2\n0\n", "Dopo la virgola di 5/2 non è scritta nessuna cifra."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto device = testing::recordedAnswers<Sviluppo>(std::string(" ") + c.typed);
    ASSERT_EQ(device.pictures().size(), 1u);
    EXPECT_EQ(testing::descriptionOf(device.pictures()[0]), c.description);
    // Ten marks in each case, one per digit 0 to 9, even when a digit, or every digit, has the
    // count 0.
    EXPECT_EQ(testing::markValues(device.pictures()[0]).size(), 10u);
  }
}

}  // namespace
}  // namespace numeri
