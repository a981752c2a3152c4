/*
 * Runs askAncora against scripted keys and checks the screen it leaves, the cursor position and
 * the answer. One table of layouts drives the two screen tests, the first with an accepted key and
 * the second with keys that are all ignored; a separate table pairs styles with single keys. Each
 * case builds its own console, so no screen or key carries over.
 */
#include "ask_ancora.h"

#include <gtest/gtest.h>

#include "scripted_console.h"

namespace numeri {
namespace {

using testing::ScriptedConsole;

struct StyleCase {
  const char* name;
  AncoraStyle style;
  // The question with its final blank takes 14 characters, so a key awaited beside it finds the
  // cursor at column 15.
  int waitColumn;  // where the cursor waits, the question having started at column 1
  int waitRowOffset;
};

const StyleCase Styles[] = {
    {"below", AnswerBelow, 1, 1},
    {"beside", AnswerBeside, 15, 0},
    {"beside, Enter goes on", AnswerBesideEnterGoesOn, 15, 0},
    {"beside, no blank row, Enter goes on", AnswerBesideNoBlankRowEnterGoesOn, 15, 0},
};

TEST(AskAncora, LayoutOfEveryStyle) {
  for (const StyleCase& c : Styles) {
    ScriptedConsole s;
    s.type("s");
    // Starts as the opposite of the expected answer, so the check below fails if nothing is
    // assigned.
    bool stop = true;
    s.run([&](Console& console) {
      console.writeText("risultato");
      stop = askAncora(console, c.style);
    });
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(stop);
    EXPECT_EQ(s.row(1), "risultato");
    // The earlier text stays on row 1 and the cursor with it: one line end puts the question on
    // row 2, two put it on row 3 with row 2 blank.
    const int questionRow = 1 + c.style.lineEndsBefore;
    if (c.style.lineEndsBefore == 2) {
      EXPECT_EQ(s.row(2), "");
    }
    EXPECT_EQ(s.row(questionRow), "Ancora? (s/n)");
    const int waitRow = questionRow + c.waitRowOffset;
    // For AnswerBelow the question is on row 3 and the key is awaited on row 4; the line end after
    // the answer leaves the cursor at column 1 of row 5.
    EXPECT_EQ(s.cursorColumn(), c.style.answerEndsLine ? 1 : c.waitColumn);
    EXPECT_EQ(s.cursorRow(), c.style.answerEndsLine ? waitRow + 1 : waitRow);
  }
}

TEST(AskAncora, CursorWaitsWhereTheStyleSaysAndIgnoredKeysLeaveNoTrace) {
  for (const StyleCase& c : Styles) {
    ScriptedConsole s;
    s.type("x 7");
    // Here the keys run out with the question still open, so the cursor is seen where it waits,
    // before any line end that follows an answer.
    s.pressExtended(72);  // Up: 0, then scan code 72 "H", both ignored
    s.run([&](Console& console) {
      askAncora(console, c.style);
    });
    SCOPED_TRACE(c.name);
    const int questionRow = 1 + c.style.lineEndsBefore;
    EXPECT_EQ(s.cursorColumn(), c.waitColumn);
    EXPECT_EQ(s.cursorRow(), questionRow + c.waitRowOffset);
    // Every row is compared, so an echo of an ignored key would show up wherever it landed.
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
      {AnswerBelow, Key::character('n'), true, true},
      {AnswerBelow, Key::character('N'), true, true},
      {AnswerBelow, Key::character('s'), true, false},
      {AnswerBelow, Key::character('S'), true, false},
      {AnswerBelow, Key::character(EnterKey), false, false},
      {AnswerBeside, Key::character(EnterKey), false, false},
      {AnswerBesideNoBlankRowEnterGoesOn, Key::character(EnterKey), true, false},
      {AnswerBesideEnterGoesOn, Key::character(EnterKey), true, false},
      {AnswerBeside, Key::scanCode(83), true, false},  // Delete: scan code 83 is "S"
      {AnswerBeside, Key::scanCode(78), true, true},   // keypad +: scan code 78 is "N"
  };
  for (const Case& c : cases) {
    ScriptedConsole s;
    s.press(c.key);
    bool stop = false;
    // The run reports false when the keys end before askAncora returns, which is how an ignored
    // key is told from an answer; stop means something only when it is true.
    const bool returned = s.run([&](Console& console) { stop = askAncora(console, c.style); });
    EXPECT_EQ(returned, c.answered) << int(c.key.code);
    if (returned) {
      EXPECT_EQ(stop, c.stop) << int(c.key.code);
    }
  }
}

}  // namespace
}  // namespace numeri
