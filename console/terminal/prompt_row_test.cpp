#include "prompt_row.h"

#include <gtest/gtest.h>

namespace numeri {
namespace {

TEST(PromptRow, FollowsTheTextAndTheCursor) {
  Screen screen;
  EXPECT_EQ(promptRow(screen), 1);  // blank screen: at the top
  screen.writeText("abc");
  EXPECT_EQ(promptRow(screen), 2);  // the cursor's line is not over
  screen.newLine();
  EXPECT_EQ(promptRow(screen), 2);  // the cursor at column 1 of an empty row
  screen.moveCursor(1, 10);
  screen.writeText("x");
  screen.moveCursor(5, 3);
  EXPECT_EQ(promptRow(screen), 11);  // below the text, though the cursor is higher
}

TEST(PromptRow, CountsColouredBlanksAndGoesBelowAFullScreen) {
  Screen screen;
  screen.moveCursor(1, 7);
  screen.setBackground(1);
  screen.writeText(" ");
  screen.moveCursor(1, 1);
  EXPECT_EQ(promptRow(screen), 8);
  screen.moveCursor(1, 25);
  screen.writeText("end");
  EXPECT_EQ(promptRow(screen), 26);
}

}  // namespace
}  // namespace numeri
