#include "ask_ancora.h"

#include <gtest/gtest.h>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

struct StyleCase {
  const char* name;
  AncoraStyle style;
  int waitColumn;  // where the cursor waits, the question having started at column 1
  int waitRowOffset;
};

const StyleCase Styles[] = {
    {"divisori", DivisoriStyle, 1, 1},   {"fattori", FattoriStyle, 1, 1},
    {"periodo", PeriodoStyle, 15, 0},    {"sviluppo", SviluppoStyle, 15, 0},
    {"diffquad", DiffquadStyle, 15, 0},  {"quadcifre", QuadcifreStyle, 15, 0},
    {"cubicifre", CubicifreStyle, 15, 0}, {"treenne", TreenneStyle, 15, 0},
    {"indovina", IndovinaStyle, 15, 0},
};

TEST(AskAncora, LayoutOfEveryStyle) {
  for (const StyleCase& c : Styles) {
    ScriptedConsole s;
    s.type("s");
    bool stop = true;
    s.run([&](Console& console) {
      console.writeText("risultato");
      stop = askAncora(console, c.style);
    });
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(stop);
    EXPECT_EQ(s.row(1), "risultato");
    const int questionRow = 1 + c.style.lineEndsBefore;
    if (c.style.lineEndsBefore == 2) {
      EXPECT_EQ(s.row(2), "");
    }
    EXPECT_EQ(s.row(questionRow), "Ancora? (s/n)");
    const int waitRow = questionRow + c.waitRowOffset;
    EXPECT_EQ(s.cursorColumn(), c.style.answerEndsLine ? 1 : c.waitColumn);
    EXPECT_EQ(s.cursorRow(), c.style.answerEndsLine ? waitRow + 1 : waitRow);
  }
}

TEST(AskAncora, CursorWaitsWhereTheStyleSaysAndIgnoredKeysLeaveNoTrace) {
  for (const StyleCase& c : Styles) {
    ScriptedConsole s;
    s.type("x 7");
    s.pressExtended(72);  // Up: 0, then scan code 72 "H", both ignored
    s.run([&](Console& console) {
      askAncora(console, c.style);
    });
    SCOPED_TRACE(c.name);
    const int questionRow = 1 + c.style.lineEndsBefore;
    EXPECT_EQ(s.cursorColumn(), c.waitColumn);
    EXPECT_EQ(s.cursorRow(), questionRow + c.waitRowOffset);
    for (int row = 1; row <= ScreenRows; ++row)
      EXPECT_EQ(s.row(row), row == questionRow ? "Ancora? (s/n)" : "") << row;
  }
}

TEST(AskAncora, Answers) {
  struct Case {
    AncoraStyle style;
    Key key;
    bool answered;
    bool stop;
  };
  const Case cases[] = {
      {FattoriStyle, Key::character('n'), true, true},
      {FattoriStyle, Key::character('N'), true, true},
      {FattoriStyle, Key::character('s'), true, false},
      {FattoriStyle, Key::character('S'), true, false},
      {FattoriStyle, Key::character(EnterKey), false, false},
      {DiffquadStyle, Key::character(EnterKey), false, false},
      {PeriodoStyle, Key::character(EnterKey), true, false},
      {SviluppoStyle, Key::character(EnterKey), true, false},
      {IndovinaStyle, Key::scanCode(83), true, false},  // Delete: scan code 83 is "S"
      {IndovinaStyle, Key::scanCode(78), true, true},   // keypad +: scan code 78 is "N"
  };
  for (const Case& c : cases) {
    ScriptedConsole s;
    s.press(c.key);
    bool stop = false;
    const bool returned = s.run([&](Console& console) { stop = askAncora(console, c.style); });
    EXPECT_EQ(returned, c.answered) << int(c.key.code);
    if (returned) {
      EXPECT_EQ(stop, c.stop) << int(c.key.code);
    }
  }
}

}  // namespace
}  // namespace numeri
