/*
 * Checks number parsing, word reading, line editing and number output. Parsing is tested on bare
 * words; the other tests script keys or calls through a ScriptedConsole, then compare the values
 * read, the text left on the rows and, for line editing, the cursor. Keys are queued before run,
 * since the reads inside it consume them.
 */
#include "text_io.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

// Covers the limits and the order of steps in parseNumber. Decimal digits are held to 2147483647
// before the sign applies, so "-2147483648" is refused, while hex may fill all 32 bits:
// "$ffffffff" is -1, and "-$10" is 16 negated. Length alone refuses nothing, as leading zeros keep
// the value small.
TEST(ParseNumber, Words) {
  struct Case {
    std::string_view word;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"+7", 7},
      {"-7", -7},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"$ffffffff", -1},
      {"$FFFFFFFF", -1},
      {"$7fffffff", 2147483647},
      {"$80000000", -2147483647 - 1},
      {"$100000000", std::nullopt},
      {"$000000000010", 16},
      {"-$10", -16},
      {"+$a", 10},
      {"$", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$g", std::nullopt},
      {"12abc", std::nullopt},
      {"abc", std::nullopt},
      {"1-2", std::nullopt},
      {"--1", std::nullopt},
      {"00000000000000000000000000000012", 12},
      // The word is taken whole, however long.
      {"0000000000000000000000000000001234567890", 1234567890},
      {"00000000000000000000000000000006junk", std::nullopt},
      {"11111111111111111111111111111111111", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNumber(c.word), c.value) << c.word;
}

TEST(ReadNumber, TakesWordsAcrossBlanksTabsAndEmptyLines) {
  ScriptedConsole s;
  // The first line is empty, so the first read goes on to a second one; 12 and 15 share that line,
  // and -3 comes from the fourth, after another empty one.
  s.type("\n  \t12 \t 15\n\n-3\n");
  std::vector<std::optional<std::int32_t>> got;
  s.run([&](Console& c) {
    for (int i = 0; i < 3; ++i) got.push_back(readNumber(c));
  });
  EXPECT_EQ(got, (std::vector<std::optional<std::int32_t>>{12, 15, -3}));
  // Tabs are echoed as blanks; the empty lines left empty rows.
  EXPECT_EQ(s.row(2), "   12   15");
  EXPECT_EQ(s.row(4), "-3");
}

TEST(ReadNumber, WhatFollowsTheWordStaysForTheNextRead) {
  ScriptedConsole s;
  s.type("12 15\n");
  std::optional<std::int32_t> first, second;
  bool ended = s.run([&](Console& c) {
    first = readNumber(c);
    // The blank after the word is not taken with it; the next read passes over it and finds 15
    // without asking for another line.
    EXPECT_EQ(c.untakenInput(), " 15");
    second = readNumber(c);
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 15);
  EXPECT_EQ(s.device.keysLeft(), 0u);
}

TEST(ReadNumber, NotANumberIsReportedAndConsumed) {
  ScriptedConsole s;
  s.type("12abc 7\n");
  std::optional<std::int32_t> first, second;
  s.run([&](Console& c) {
    first = readNumber(c);
    second = readNumber(c);
  });
  // The letter a is worth 10, too much for base 10, so the word fails. It was taken from the input
  // before being parsed, so the next read starts at 7 instead of meeting it again.
  EXPECT_EQ(first, std::nullopt);
  EXPECT_EQ(second, 7);
}

TEST(ReadNumber, OfALongWordOnlyTheFirst32CharactersAreConverted) {
  ScriptedConsole s;
  // The first word is 30 zeros and ten digits, so its first 32 characters end in "12". The second
  // has its 6 as character 32, which cuts off the junk that would have made it fail.
  s.type("0000000000000000000000000000001234567890 00000000000000000000000000000006junk 5\n");
  std::vector<std::optional<std::int32_t>> got;
  s.run([&](Console& c) {
    for (int i = 0; i < 3; ++i) got.push_back(readNumber(c));
  });
  // The whole word is taken, so the next read finds the next word.
  EXPECT_EQ(got, (std::vector<std::optional<std::int32_t>>{12, 6, 5}));
}

TEST(ReadNumber, DiscardLineDropsTheRestSoTheNextReadWaitsForANewLine) {
  ScriptedConsole s;
  s.type("4 5 6\n9\n");
  std::optional<std::int32_t> first, second;
  s.run([&](Console& c) {
    first = readNumber(c);
    // Without this the second read would return 5 from the same line.
    discardLine(c);
    second = readNumber(c);
  });
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 9);
}

TEST(ReadLine, EchoesEditsAndEndsAtColumn1OfNextRow) {
  ScriptedConsole s;
  s.type("12");
  // Removes the 2, so the 3 typed next makes "13".
  s.press(Key::character(BackspaceKey));
  s.type("3");
  s.pressExtended(75);  // Left: no character, ignored by the line editor
  s.type("\x01x\n");    // a control key is ignored too
  std::string line;
  s.run([&](Console& c) {
    c.writeText("Che numero? ");
    line = std::string(c.readLine());
  });
  EXPECT_EQ(line, "13x");
  EXPECT_EQ(s.row(1), "Che numero? 13x");
  EXPECT_EQ(s.cursorColumn(), 1);
  EXPECT_EQ(s.cursorRow(), 2);
}

TEST(ReadLine, BackspaceAcrossTheWrapAndTheLengthLimit) {
  ScriptedConsole s;
  // From column 70, 11 characters fit on row 1, 240 fill rows 2 to 4 and 4 go on row 5, which
  // makes 255; the other 45 keys are ignored.
  s.type(std::string(300, '7'));
  s.press(Key::character(BackspaceKey));
  s.type("\n");
  std::string line;
  s.run([&](Console& c) {
    c.moveCursor(70, 1);
    line = std::string(c.readLine());
  });
  // 255 characters from column 70 end at column 4 of row 5; Backspace blanks
  // the last of them and the rest of the keys were ignored.
  EXPECT_EQ(line.size(), 254u);
  EXPECT_EQ(s.row(5), "777");
  EXPECT_EQ(s.cursorRow(), 6);
}

TEST(WriteNumber, Widths) {
  struct Case {
    std::int32_t value;
    int width;
    std::string_view text;
  };
  const Case cases[] = {
      {0, 0, "0"},
      {-5, 0, "-5"},
      {42, 8, "      42"},
      {-42, 8, "     -42"},
      {123456789, 8, "123456789"},
      {-2147483647 - 1, 4, "-2147483648"},
      {9232, 16, "            9232"},
  };
  for (const Case& c : cases) {
    // A new console for each case, so that row 1 holds this number alone.
    ScriptedConsole s;
    s.run([&](Console& console) { writeNumber(console, c.value, c.width); });
    EXPECT_EQ(s.row(1), c.text);
  }
}

TEST(WriteNumberAndText, EveryNumberOfDigitsThenTheTextInOneRun) {
  std::vector<std::int32_t> values = {2147483647, -2147483647 - 1};
  for (std::int32_t power = 1; power <= 1000000000; power *= 10) {
    values.insert(values.end(), {power - 1, power, -power});
    // Leaves before the multiplication, as ten times this power would overflow 32 bits.
    if (power == 1000000000) break;
  }
  for (const std::int32_t value : values) {
    ScriptedConsole s;
    s.run([&](Console& console) {
      writeNumberAndText(console, value, "  ");
      // The bar makes the two blanks before it count in the comparison, since row gives no blanks
      // at a row's end.
      console.writeText("|");
    });
    EXPECT_EQ(s.row(1), std::to_string(value) + "  |");
  }
  // Texts up to the room after the longest number go with it in one run,
  // longer ones follow it whole: both sides of the edge, with the longest.
  for (const std::size_t length : {21u, 22u, 29u, 40u}) {
    // The run holds 32 characters, 11 of them for the number: a text of 21 just fits, and one of
    // 22 is written by a call of its own.
    const std::string text(length, '*');
    ScriptedConsole s;
    s.run([&](Console& console) { writeNumberAndText(console, -2147483647 - 1, text); });
    EXPECT_EQ(s.row(1), "-2147483648" + text) << length;
  }
}

}  // namespace
}  // namespace numeri
