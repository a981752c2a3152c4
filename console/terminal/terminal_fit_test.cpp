/*
 * Checks the size rules and the timing of the notices with clock values passed in as plain
 * numbers, so that no test waits or needs a terminal. The first two tests run tables through fitOf
 * and sizeOrFallback. The others take one FitPolicy through a series of sizes and times, where the
 * order matters because a notice once said is remembered.
 */
#include "terminal_fit.h"

#include <gtest/gtest.h>

#include <vector>

#include "device.h"

namespace numeri {
namespace {

constexpr std::int64_t Ms = 1'000'000;

TEST(TerminalFit, TheSizeDecidesHowTheScreenGoes) {
  struct Case {
    int columns;
    int rows;
    Fit fit;
  };
  // The limits from both sides: even the window needs 80 columns, and below 10 rows more width
  // doesn't help, as 100x9 shows.
  const std::vector<Case> cases = {
      {80, 25, Fit::Whole},     {79, 25, Fit::TooSmall}, {200, 60, Fit::Whole},
      {80, 24, Fit::Window},    {79, 24, Fit::TooSmall}, {80, 10, Fit::Window},
      {79, 10, Fit::TooSmall},  {80, 9, Fit::TooSmall},  {79, 9, Fit::TooSmall},
      {100, 9, Fit::TooSmall},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fitOf({c.columns, c.rows}), c.fit) << c.columns << "x" << c.rows;
}

TEST(TerminalFit, AnUnsizedTerminalTakesColumnsAndLinesElseThePcSize) {
  struct Case {
    TerminalSize reported;
    const char* columns;
    const char* lines;
    int expectedColumns;
    int expectedRows;
  };
  // The two variables fall back separately: with 10001 and 24 the columns become 80 while the 24
  // rows stay.
  const std::vector<Case> cases = {
      {{100, 30}, "80", "24", 100, 30},  // a reported size wins
      {{}, "80", "24", 80, 24},
      {{}, "100", "9", 100, 9},
      {{}, nullptr, nullptr, 80, 25},
      {{}, "0", "-3", 80, 25},
      {{}, "80x", "", 80, 25},
      {{}, "10001", "24", 80, 24},
  };
  for (const Case& c : cases) {
    const TerminalSize size = sizeOrFallback(c.reported, c.columns, c.lines);
    EXPECT_EQ(size.columns, c.expectedColumns) << (c.columns ? c.columns : "unset");
    EXPECT_EQ(size.rows, c.expectedRows) << (c.lines ? c.lines : "unset");
  }
}

TEST(TerminalFit, TheWindowsNoticeStandsForAFewMomentsOnce) {
  FitPolicy policy(false);
  policy.adopt({80, 25}, 0);
  EXPECT_EQ(policy.shown(0, false), Shown::Screen);
  policy.adopt({80, 24}, 1000 * Ms);
  EXPECT_EQ(policy.shown(1000 * Ms, false), Shown::WindowNotice);
  // 2500 ms are left, and one is added against rounding down.
  EXPECT_EQ(policy.untilNoticeEnds(WaitForever, 1000 * Ms), 2501);
  EXPECT_EQ(policy.untilNoticeEnds(100, 1000 * Ms), 100);
  EXPECT_EQ(policy.shown(3499 * Ms, false), Shown::WindowNotice);
  // The deadline, 1000 + 2500 ms, no longer belongs to the notice.
  EXPECT_EQ(policy.shown(3500 * Ms, false), Shown::Screen);
  EXPECT_EQ(policy.untilNoticeEnds(WaitForever, 3500 * Ms), WaitForever);
  // Resized away and back, smaller still: said once is enough.
  policy.adopt({80, 25}, 4000 * Ms);
  policy.adopt({80, 12}, 5000 * Ms);
  EXPECT_EQ(policy.shown(5000 * Ms, false), Shown::Screen);
}

TEST(TerminalFit, AKeyTypedEndsTheWindowsNotice) {
  FitPolicy policy(false);
  policy.adopt({80, 24}, 0);
  EXPECT_EQ(policy.shown(10 * Ms, true), Shown::Screen);
  // Still within the 2500 ms, so it's the earlier key that ended the notice for good.
  EXPECT_EQ(policy.shown(20 * Ms, false), Shown::Screen);
}

TEST(TerminalFit, AProgramStartedByOneThatSaidItDoesNotSayItAgain) {
  FitPolicy policy(true);
  policy.adopt({80, 24}, 0);
  EXPECT_EQ(policy.shown(0, false), Shown::Screen);
}

TEST(TerminalFit, TheSizeNoticeStandsWhileTheTerminalIsTooSmall) {
  FitPolicy policy(false);
  policy.adopt({80, 9}, 0);
  EXPECT_EQ(policy.shown(0, true), Shown::SizeNotice);
  EXPECT_EQ(policy.shown(60'000 * Ms, false), Shown::SizeNotice);
  // The size notice has no deadline, so it shortens no wait.
  EXPECT_EQ(policy.untilNoticeEnds(WaitForever, 0), WaitForever);
  // Grown into a window: the window is new, so it is said.
  policy.adopt({80, 24}, 61'000 * Ms);
  EXPECT_EQ(policy.shown(61'000 * Ms, false), Shown::WindowNotice);
  policy.adopt({80, 9}, 62'000 * Ms);
  EXPECT_EQ(policy.shown(62'000 * Ms, false), Shown::SizeNotice);
  policy.adopt({80, 24}, 63'000 * Ms);
  // The notice begun at 61 s was cut off after one second by the small size, yet it counts as
  // said.
  EXPECT_EQ(policy.shown(63'000 * Ms, false), Shown::Screen);
}

}  // namespace
}  // namespace numeri
