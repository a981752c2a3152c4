#include "terminal_palette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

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

// A row from a text and, per character, its colours by a key: 'g' light grey,
// 'y' yellow, 'b' yellow blinking, 'u' light grey on blue.
Row rowOf(std::string_view text, std::string_view looks) {
  Row row{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char look = looks[i];
    const std::uint8_t attribute = look == 'y' ? 0x0E : look == 'b' ? 0x8E : look == 'u' ? 0x17 : 0x07;
    row[i] = Cell{static_cast<std::uint8_t>(text[i]), attribute};
  }
  return row;
}

TEST(DrawnAttributes, ABlankTakesTheForegroundOfTheNextCharacterWithItsBackground) {
  const struct {
    const char* text;
    const char* looks;
    const char* drawn;
  } cases[] = {
      // crivello's blanked multiples between numbers: no change of colour.
      {"   3       5", "gggggyyyyggg", "gggggggggggg"},
      // A number's leading blanks in its colours; its blink stays the blanks' own.
      {"   2", "gggb", "yyyb"},
      {"   2", "bbbb", "bbbb"},
      // Another background, the end of the row, a character: their own.
      {" x  ", "yuyy", "yuyy"},
      {"ab  ", "ggyy", "ggyy"},
  };
  const auto key = [](std::uint8_t attribute) {
    return attribute == 0x0E ? 'y' : attribute == 0x8E ? 'b' : attribute == 0x17 ? 'u' : 'g';
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto drawn = drawnAttributes(rowOf(c.text, c.looks));
    std::string shown;
    for (std::size_t i = 0; i < std::string_view(c.text).size(); ++i) shown += key(drawn[i]);
    EXPECT_EQ(shown, c.drawn);
  }
}

}  // namespace
}  // namespace numeri
