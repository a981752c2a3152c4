/*
 * Tests the divisors at three levels: the computation alone, on an object with a loaded prime
 * table; the dialogue, with typed keys and the resulting screen; and the answer handed to the
 * device, as facts, picture and table. The expected lists are written out or rebuilt from divisor
 * pairs, which does not use the factorization under test. In the dialogue tests the typed keys
 * usually run out while the program waits for more, and the run then returns false.
 */
#include "divisori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "answer_facts.h"
#include "picture_reading.h"
#include "prime_table_fixture.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// Loads the prime table directly, so the computation can be tested without run and its console.
std::unique_ptr<Divisori> loadedDivisori() {
  auto program = std::make_unique<Divisori>();
  testing::loadBuiltPrimeTable(program->primeTable);
  return program;
}

std::vector<std::int32_t> divisorsOf(Divisori& d, std::int32_t n) {
  // Set anew for each number, because factorizeNumber leaves n divided down.
  d.n = n;
  d.computeDivisors();
  std::vector<std::int32_t> list;
  // The tables count from 1, so the last divisor is at DivisorCount itself.
  for (int i = 1; i <= d.DivisorCount; ++i) list.push_back(d.DivisorTable[i]);
  return list;
}

bool runDivisori(ScriptedConsole& s) { return testing::runWithBuiltPrimeTable<Divisori>(s); }

std::vector<std::string> answersOf(std::string_view typed) {
  return testing::answersOf<Divisori>(typed, testing::builtPrimeFileDirectories());
}

TEST(Divisori, ListsEveryDivisorInIncreasingOrder) {
  const auto d = loadedDivisori();
  struct Case {
    std::int32_t n;
    int factorCount;
    int divisorCount;
    std::vector<std::int32_t> divisors;  // empty: not compared
  };
  // 1 has no prime factor, yet its count is the empty product, 1. 12 = 2² · 3 gives 3 · 2 = 6.
  // 223092870 is the product of the nine primes from 2 to 23, so it has 2⁹ = 512 divisors. One
  // object serves all the cases, so what a longer list left in the tables must not show in a
  // shorter one.
  const Case cases[] = {
      {1, 0, 1, {1}},
      {2, 1, 2, {1, 2}},
      {12, 2, 6, {1, 2, 3, 4, 6, 12}},
      {36, 2, 9, {1, 2, 3, 4, 6, 9, 12, 18, 36}},
      {360, 3, 24, {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30, 36, 40, 45, 60, 72, 90, 120, 180, 360}},
      {46349, 1, 2, {1, 46349}},
      {2147483647, 1, 2, {1, 2147483647}},
      // The square of the largest prime that the limit reaches.
      {2147117569, 1, 3, {1, 46337, 2147117569}},
      {223092870, 9, 512, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const auto list = divisorsOf(*d, c.n);
    EXPECT_EQ(d->FactorCount, c.factorCount);
    EXPECT_EQ(d->DivisorCount, c.divisorCount);
    if (!c.divisors.empty()) {
      EXPECT_EQ(list, c.divisors);
    }
  }
}

TEST(Divisori, TheLongestListIsComplete) {
  const auto d = loadedDivisori();
  const auto list = divisorsOf(*d, 2095133040);
  // 2⁴ · 3⁴ · 5 · 7 · 11 · 13 · 17 · 19: eight primes, and 5 · 5 · 2⁶ = 1600 divisors.
  EXPECT_EQ(d->FactorCount, 8);
  ASSERT_EQ(list.size(), 1600u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // 1600 different divisors of a number that has 1600 are all of them, so this check, the count
    // and the strict order together prove the list complete.
    EXPECT_EQ(2095133040 % list[i], 0) << list[i];
    if (i > 0) {
      EXPECT_LT(list[i - 1], list[i]) << i;
    }
  }
  EXPECT_EQ(list[1], 2);
  // The last but one is n / 2, the partner of the divisor 2.
  EXPECT_EQ(list[1598], 1047566520);
  EXPECT_EQ(list[1599], 2095133040);
}

TEST(Divisori, TheLongestListWrapsAtColumn80AndScrolls) {
  // The expected list, from divisor pairs d and n / d.
  const std::int32_t n = 2095133040;
  std::vector<std::int32_t> small, large;
  // d * d stays within 32 bits: the loop ends at d = 45773, whose square is 2095167529.
  for (std::int32_t d = 1; d * d <= n; ++d) {
    if (n % d == 0) {
      small.push_back(d);
      // The partners fall as d grows, so inserting at the front keeps large in increasing order. A
      // square root is its own partner and must be listed once.
      if (d != n / d) large.insert(large.begin(), n / d);
    }
  }
  std::string text;
  for (auto list : {small, large})
    for (std::int32_t d : list) text += std::to_string(d) + "  ";

  ScriptedConsole s;
  s.type("2095133040\n");
  // No reply to the repeat question is typed, so the screen stays as the first pass left it.
  EXPECT_FALSE(runDivisori(s));
  // Scrolled up: the list ends on row 22, above a blank row and the question.
  EXPECT_EQ(s.row(24), "Ancora? (s/n)");
  EXPECT_EQ(s.row(23), "");
  // The last character's index rounded down to a multiple of 80. The - 1 matters when the text
  // fills its last row: 160 characters give 159 / 80 * 80 = 80, not 160, where no text is left.
  const std::size_t lastRowStart = (text.size() - 1) / 80 * 80;
  for (int row = 22; row >= 1; --row) {
    // Each row further up starts 80 characters earlier: row 22 at lastRowStart, row 21 at
    // lastRowStart - 80.
    const std::size_t start = lastRowStart - 80 * (22 - row);
    std::string expected = text.substr(start, 80);
    // The expected row loses its trailing blanks, to match the way the screen's rows are compared.
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(s.row(row), expected) << row;
  }
}

TEST(Divisori, HandsTheDeviceTheFactorsAndTheDivisorsItWrites) {
  // The answer is handed over before the repeat question, so a number and Enter are enough. For 1
  // the factors are an empty list; for the prime 2147483647 the factor is what the trial division
  // leaves over.
  const struct {
    const char* typed;
    const char* facts;
  } cases[] = {
      {"12\n", R"({"program":"divisori","n":12,"factors":[[2,2],[3,1]],"divisors":[1,2,3,4,6,12]})"},
      {"1\n", R"({"program":"divisori","n":1,"factors":[],"divisors":[1]})"},
      {"2147483647\n",
       R"({"program":"divisori","n":2147483647,"factors":[[2147483647,1]],"divisors":[1,2147483647]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(answersOf(c.typed), std::vector<std::string>{c.facts});
  }
}

// The divisors of n in increasing order, from the pairs d and n / d.
std::vector<std::int64_t> divisorsByPairs(std::int64_t n) {
  std::vector<std::int64_t> small, large;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d == 0) {
      small.push_back(d);
      if (d != n / d) large.insert(large.begin(), n / d);
    }
  }
  small.insert(small.end(), large.begin(), large.end());
  return small;
}

TEST(Divisori, TheLongestListIsHandedWhole) {
  const std::vector<std::int64_t> small = divisorsByPairs(2095133040);

  const auto answers = answersOf("2095133040\n");
  // Exactly one answer for one number; the check also protects answers[0].
  ASSERT_EQ(answers.size(), 1u);
  const std::string& facts = answers[0];
  EXPECT_EQ(testing::listOf(facts, "divisors"), small);
  // The pairs come out flat, prime then exponent: 2, 4 stands for 2⁴.
  EXPECT_EQ(testing::listOf(facts, "factors"),
            (std::vector<std::int64_t>{2, 4, 3, 4, 5, 1, 7, 1, 11, 1, 13, 1, 17, 1, 19, 1}));
}

TEST(Divisori, DrawsEachDivisorInItsCell) {
  // The grid sizes follow from the exponents: 360 fills 4 rows by 3 columns in 2 grids, 24 cells,
  // and 12 fills 3 by 2. 223092870 has 2 by 2 cells in each of 128 grids. Where the description is
  // null only the cells and the table are checked.
  const struct {
    std::int32_t n;
    const char* description;
  } cases[] = {
      {360, "I 24 divisori di 360 = 2³ · 3² · 5, in 2 tabelle, una per ogni prodotto di potenze di 5: "
            "nelle righe le potenze di 2 da 1 a 2³, nelle colonne quelle di 3 da 1 a 3². Ogni casella è "
            "il prodotto della sua riga, della sua colonna e della sua tabella; 1 è in alto a sinistra "
            "nella prima tabella, 360 in basso a destra nell'ultima."},
      {12, "I 6 divisori di 12 = 2² · 3, in una tabella: nelle righe le potenze di 2 da 1 a 2², nelle "
           "colonne quelle di 3 da 1 a 3. Ogni casella è il prodotto della sua riga, della sua colonna; "
           "1 è in alto a sinistra, 12 in basso a destra."},
      {1, "1 ha un solo divisore, 1 stesso."},
      {2147483647, nullptr},
      {223092870, nullptr},   // 9 primes, 512 divisors in 128 grids
      {2095133040, nullptr},  // 1600 divisors in 64 grids
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto device = testing::recordedAnswers<Divisori>(std::to_string(c.n) + "\n",
                                                           testing::builtPrimeFileDirectories());
    ASSERT_EQ(device.pictures().size(), 1u);
    const std::string& picture = device.pictures()[0];
    if (c.description) {
      EXPECT_EQ(testing::descriptionOf(picture), c.description);
    }
    // The cells hold the dialogue's divisors, each once; the table lists
    // them in the dialogue's order.
    const std::vector<std::int64_t> divisors = divisorsByPairs(c.n);
    std::vector<std::int64_t> cells, rows;
    for (const std::string& mark : testing::markValues(picture)) cells.push_back(std::stoll(mark));
    // The cells follow the products of the grids, not the size of the divisors, so they are sorted
    // first. The rows of the table are compared unsorted, because their order is part of the
    // check.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, divisors);
    for (const auto& row : testing::rowsOf(device.tables()[0])) rows.push_back(std::stoll(row[0]));
    EXPECT_EQ(rows, divisors);
  }
}

TEST(Divisori, ZeroAndARefusedWordHaveNoAnswer) {
  // The keys make three passes: 0, then "s" and the refused "x", then "s" and a prompt left
  // without input.
  EXPECT_TRUE(answersOf("0\nsx\ns").empty());
}

TEST(Divisori, GeneratesThePowersOfEachFactorInTurn) {
  const auto d = loadedDivisori();
  d->n = 360;
  // Called step by step without sortDivisors, so the order of generation can be seen.
  d->factorizeNumber();
  std::int16_t count = 0;
  d->generateDivisors(d->FactorCount, count);
  ASSERT_EQ(count, d->DivisorCount);
  std::vector<std::int32_t> order;
  for (int i = 1; i <= count; ++i) order.push_back(d->DivisorTable[i]);
  // 360 = 2³ · 3² · 5: first 1 2 4 8, then these four times 3 and times 9, then the twelve so far
  // times 5. Sorting comes later and would hide a wrong block.
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 4, 8, 3, 6, 12, 24, 9, 18, 36, 72, 5, 10, 20, 40, 15, 30,
                                              60, 120, 45, 90, 180, 360}));
}

TEST(Divisori, FirstPassLayout) {
  ScriptedConsole s;
  s.type("12\ns");
  EXPECT_FALSE(runDivisori(s));  // the keys run out at the second prompt
  EXPECT_EQ(s.text(),
            "\n"
            "Quale numero ? (max=2147483647) 12\n"
            "\n"
            "\n"
            "1  2  3  4  6  12\n"
            "\n"
            "Ancora? (s/n)\n"
            "\n"
            "\n"
            "Quale numero ? (max=2147483647)\n");
  // The prompt with its final blank is 32 characters long, so the cursor waits in column 33.
  EXPECT_EQ(s.cursorColumn(), 33);
  EXPECT_EQ(s.cursorRow(), 10);
}

TEST(Divisori, TwoSpacesFollowEveryDivisor) {
  // The list of 816 with its last two spaces fills the row: the cursor wraps,
  // so the question stands one row further down.
  ScriptedConsole s;
  // The 20 divisors of 816 have 40 digits, and two spaces after each add 40 more: exactly 80
  // columns.
  s.type("816\nn");
  // An "n" to the repeat question ends the run properly, so the result is true.
  EXPECT_TRUE(runDivisori(s));
  EXPECT_EQ(s.rows(5, 8),
            "1  2  3  4  6  8  12  16  17  24  34  48  51  68  102  136  204  272  408  816\n"
            "\n"
            "\n"
            "Ancora? (s/n)\n");
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 10);
}

TEST(Divisori, ASecondNumberOnTheLineIsTakenByTheNextPass) {
  ScriptedConsole s;
  // Only 12 is read in the first pass; 15 stays on the typed line, and the "s" answers the
  // question in between.
  s.type("12 15\ns");
  EXPECT_FALSE(runDivisori(s));
  // No line was read in the second pass, so its list starts two rows below the prompt.
  EXPECT_EQ(s.rows(10, 14),
            "Quale numero ? (max=2147483647)\n"
            "\n"
            "1  3  5  15\n"
            "\n"
            "Ancora? (s/n)\n");
}

TEST(Divisori, ZeroAndWhatIsNotANaturalNumberGetALineInsteadOfAList) {
  struct Case {
    const char* typed;
    const char* line;
  };
  const Case cases[] = {
      {"0", "Ogni numero naturale diverso da 0 divide 0: i divisori di 0 sono infiniti."},
      {"-3", "Deve essere un numero naturale non superiore a 2147483647."},
      {"abc", "Deve essere un numero naturale non superiore a 2147483647."},
      {"99999999999", "Deve essere un numero naturale non superiore a 2147483647."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedConsole s;
    // After the line the "s" asks for another pass, and 7 must then be answered as usual, which
    // shows that nothing of the refused input is left over.
    s.type(std::string(c.typed) + "\ns7\n");
    EXPECT_FALSE(runDivisori(s));
    EXPECT_EQ(s.rows(5, 13), std::string(c.line) + "\n"
                             "\n"
                             "Ancora? (s/n)\n"
                             "\n"
                             "\n"
                             "Quale numero ? (max=2147483647) 7\n"
                             "\n"
                             "\n"
                             "1  7\n");
  }
}

TEST(Divisori, ARefusedWordTakesTheRestOfItsLineWithIt) {
  ScriptedConsole s;
  // If 12 stayed in the input, the second pass would take it and list its divisors; instead the
  // cursor waits at an empty prompt on row 10.
  s.type("abc 12\ns");
  EXPECT_FALSE(runDivisori(s));
  EXPECT_EQ(s.row(10), "Quale numero ? (max=2147483647)");
  EXPECT_EQ(s.cursorColumn(), 33);
  EXPECT_EQ(s.cursorRow(), 10);
}

}  // namespace
}  // namespace numeri
