/*
 * Turns PC attribute bytes into curses pairs and video attributes, and chooses the colours in
 * which blanks are drawn. pairFor and coloursOfPair are inverses and must change together; a pair
 * number has meaning only with the depth it was made for.
 */
#include "terminal_palette.h"

#include <array>

namespace numeri {

namespace {
// The PC orders blue-green-red, curses red-green-blue.
constexpr std::array<int, 8> CursesOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

int foregroundCount(ColourDepth depth) { return depth == ColourDepth::Sixteen ? 16 : 8; }
}  // namespace

int cursesColour(int pcColour) {
  // The low three bits go through the table and the brightness bit is kept: 14 becomes 3 + 8 = 11.
  return CursesOfPc[static_cast<std::size_t>(pcColour & 7)] + (pcColour & 8);
}

int pairsNeeded(ColourDepth depth) {
  return depth == ColourDepth::None ? 0 : foregroundCount(depth) * 8;
}

short pairFor(int foreground, int background, ColourDepth depth) {
  // Swapping light grey with black puts light grey on black at 0.
  return static_cast<short>((foreground ^ 7) + foregroundCount(depth) * background);
}

// Yellow on blue, 14 on 1 with sixteen colours, is pair 9 + 16 = 25; back again, 25 % 16 = 9 gives
// 9 ^ 7 = 14, and 25 / 16 = 1.
PairColours coloursOfPair(short pair, ColourDepth depth) {
  const int count = foregroundCount(depth);
  return {(pair % count) ^ 7, pair / count};
}

CellLook lookOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  // Three bits only, because the top bit is the blink.
  const int background = (attribute >> 4) & 0x07;
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::None:
      look.bold = foreground >= 8;
      look.reverse = background != 0;
      break;
    case ColourDepth::Eight:
      look.bold = foreground >= 8;
      look.pair = pairFor(foreground & 7, background, depth);
      break;
    case ColourDepth::Sixteen:
      look.pair = pairFor(foreground, background, depth);
      break;
  }
  return look;
}

std::array<std::uint8_t, ScreenColumns> drawnAttributes(const Row& row) {
  constexpr std::uint8_t Foreground = 0x0F;
  constexpr std::uint8_t Background = 0x70;
  std::array<std::uint8_t, ScreenColumns> drawn{};
  bool holdsCharacter = false;  // a cell further right holds a character
  std::uint8_t next = 0;        // the attribute of the nearest one
  // Runs from right to left, so that the nearest character to the right is known when a blank is
  // reached. The index is unsigned, hence the test before the decrement.
  for (std::size_t c = row.size(); c-- > 0;) {
    const Cell& cell = row[c];
    drawn[c] = cell.attribute;
    if (cell.ch != ' ' && cell.ch != 0) {
      holdsCharacter = true;
      next = cell.attribute;
    } else if (holdsCharacter && (next & Background) == (cell.attribute & Background)) {
      // The blink is left out of the background comparison and stays the blank's own: 0x07 before
      // 0x8E is drawn as 0x0E.
      drawn[c] = static_cast<std::uint8_t>((cell.attribute & ~Foreground) | (next & Foreground));
    }
  }
  return drawn;
}

}  // namespace numeri
