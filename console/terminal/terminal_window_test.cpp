/*
 * Checks which screen rows a shorter terminal is given and whether content is lost by it. Plain
 * row and cursor figures go through windowRows first; the last test drives a real Screen, whose
 * cursor row and placed flag windowOnto reads. The shown helper folds a window into text such as
 * "1-23,25", so that a gap shows at once.
 */
#include "terminal_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numeri {
namespace {

// The screen rows shown, as "1-23,25".
std::string shown(const WindowRows& window) {
  std::string text;
  int t = 0;
  while (t < window.count) {
    const int first = window.screenRow[static_cast<std::size_t>(t)];
    int last = first;
    // Extends the run while the next row is one higher: after 23 comes 25, not 24, so "1-23"
    // closes and 25 opens a run of its own.
    while (t + 1 < window.count && window.screenRow[static_cast<std::size_t>(t + 1)] == last + 1) {
      ++last;
      ++t;
    }
    ++t;
    if (!text.empty()) text += ',';
    text += std::to_string(first);
    if (last != first) text += '-' + std::to_string(last);
  }
  return text;
}

TEST(TerminalWindow, ShowsTheRowsTheCursorNeeds) {
  struct Case {
    int terminalRows;
    int cursorRow;
    bool placed;
    const char* rows;
  };
  const std::vector<Case> cases = {
      {25, 25, false, "1-25"},  // the whole screen fits
      {40, 7, true, "1-25"},
      {24, 1, false, "1-24"},   // cursor high: the top rows
      {24, 24, false, "1-24"},
      {24, 24, true, "1-24"},
      {24, 25, false, "2-25"},  // a list written on: followed at its end
      {10, 17, false, "8-17"},
      {10, 25, false, "16-25"},
      {24, 25, true, "1-23,25"},  // a prompt under a full layout: top rows and prompt
      {10, 25, true, "1-9,25"},
      {20, 22, true, "1-19,22"},
      {10, 10, true, "1-10"},
      {0, 1, false, "1"},
  };
  for (const Case& c : cases) {
    const WindowRows window = windowRows(c.terminalRows, c.cursorRow, c.placed);
    EXPECT_EQ(shown(window), c.rows) << c.terminalRows << " rows, cursor on " << c.cursorRow
                                     << (c.placed ? " placed" : "");
    EXPECT_GE(window.terminalRowOf(c.cursorRow), 0);
  }
}

TEST(TerminalWindow, FindsTheTerminalRowOfAScreenRow) {
  const WindowRows window = windowRows(24, 25, true);
  EXPECT_TRUE(window.hidesRows());
  // With 24 rows and a placed cursor, 23 top rows fill terminal rows 0 to 22 and row 25 takes the
  // last, 23.
  EXPECT_EQ(window.terminalRowOf(1), 0);
  EXPECT_EQ(window.terminalRowOf(23), 22);
  EXPECT_EQ(window.terminalRowOf(24), -1);
  EXPECT_EQ(window.terminalRowOf(25), 23);
  EXPECT_FALSE(windowRows(30, 25, false).hidesRows());
}

TEST(TerminalWindow, FollowsWhatTheScreenDid) {
  Screen screen;
  for (int i = 0; i < 30; ++i) screen.newLine();  // scrolled: a list read at its end
  // Thirty line ends leave the cursor at the bottom without placing it, so the window follows it.
  EXPECT_EQ(shown(windowOnto(screen, 24)), "2-25");
  screen.clear();
  screen.moveCursor(17, 25);
  screen.writeText("Premi un tasto");
  const WindowRows window = windowOnto(screen, 24);
  EXPECT_EQ(shown(window), "1-23,25");
  EXPECT_FALSE(hidesContent(screen, window));  // row 24 is blank
  screen.moveCursor(1, 24);
  // A blank counts as content once its background is not 0; the window is still the one that hides
  // row 24.
  screen.setBackground(1);
  screen.writeText(" ");
  screen.moveCursor(17, 25);
  EXPECT_TRUE(hidesContent(screen, window));
}

}  // namespace
}  // namespace numeri
