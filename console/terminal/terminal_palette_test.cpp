#include "terminal_palette.h"

#include <gtest/gtest.h>

#include <set>

namespace numeri {
namespace {

TEST(CursesColour, SwapsBlueAndRedAndKeepsBrightness) {
  // PC 0..15 → curses: blue and red, cyan and brown/yellow trade places.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(cursesColour(pc), expected[pc]) << pc;
}

TEST(ColourPairs, AreDistinctWithinTheTerminalsPairsAndLightGreyOnBlackIsPairZero) {
  for (const ColourDepth depth : {ColourDepth::Eight, ColourDepth::Sixteen}) {
    const int foregrounds = depth == ColourDepth::Sixteen ? 16 : 8;
    std::set<short> seen;
    for (int background = 0; background < 8; ++background) {
      for (int foreground = 0; foreground < foregrounds; ++foreground) {
        const short pair = pairFor(foreground, background, depth);
        EXPECT_GE(pair, 0);
        EXPECT_LT(pair, pairsNeeded(depth));
        EXPECT_TRUE(seen.insert(pair).second) << foreground << " on " << background;
        const PairColours back = coloursOfPair(pair, depth);
        EXPECT_EQ(back.foreground, foreground);
        EXPECT_EQ(back.background, background);
      }
    }
    EXPECT_EQ(pairFor(7, 0, depth), 0);
  }
  // Eight colours fit the 64 pairs of a plain xterm or the Linux console.
  EXPECT_LE(pairsNeeded(ColourDepth::Eight), 64);
}

TEST(CellLook, FollowsTheTerminalsDepth) {
  const std::uint8_t yellowOnBlue = 0x1E;
  EXPECT_EQ(lookOf(yellowOnBlue, ColourDepth::Sixteen),
            (CellLook{pairFor(14, 1, ColourDepth::Sixteen), false, false, false}));
  // Only 8 colours: brown made bright by bold.
  EXPECT_EQ(lookOf(yellowOnBlue, ColourDepth::Eight),
            (CellLook{pairFor(6, 1, ColourDepth::Eight), true, false, false}));
  // No colours: intensity as bold, a coloured background as reverse video.
  EXPECT_EQ(lookOf(yellowOnBlue, ColourDepth::None), (CellLook{0, true, false, true}));
  EXPECT_EQ(lookOf(0x07, ColourDepth::None), (CellLook{}));
  for (const ColourDepth depth : {ColourDepth::None, ColourDepth::Eight, ColourDepth::Sixteen}) {
    EXPECT_TRUE(lookOf(0x87, depth).blink);
    EXPECT_FALSE(lookOf(0x7F, depth).blink);
  }
}

}  // namespace
}  // namespace numeri
