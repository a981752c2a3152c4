// The PC text attributes as a terminal shows them: colour numbers in the
// curses order, bright foregrounds as bold where the terminal has only 8
// colours, and a look without colours for NO_COLOR or a monochrome terminal.
#pragma once

#include <array>
#include <cstdint>

#include "screen.h"

namespace numeri {

enum class ColourDepth {
  None,     // no colours: bright as bold, a coloured background as reverse
  Eight,    // 8 colours: bright foregrounds as bold
  Sixteen,  // 16 colours
};

// How one attribute byte is drawn: a curses colour pair and video attributes.
struct CellLook {
  short pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The curses colour (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, +8 bright) of a PC colour 0..15.
int cursesColour(int pcColour);

// How many colour pairs the depth needs, pair 0 included.
int pairsNeeded(ColourDepth depth);

// The pair for a foreground and background, both PC numbers. Pair 0 is light
// grey on black, the PC's usual cell, so 8 colours fit in 64 pairs.
short pairFor(int foreground, int background, ColourDepth depth);

// The PC foreground and background of a pair, for setting the pairs up.
struct PairColours {
  int foreground = 0;
  int background = 0;
};
PairColours coloursOfPair(short pair, ColourDepth depth);

CellLook lookOf(std::uint8_t attribute, ColourDepth depth);

// The attributes a row's cells are drawn with. The foreground of a blank (a
// space or NUL) does not show, so a blank takes the foreground of the next
// cell of the row that holds a character, when that one has the same
// background: a number's leading blanks are drawn in its colours, and blanks
// written in another colour between cells of one colour change no colour on
// the terminal. A blank keeps its background and its blink, which some
// terminals show as a bright background; any other cell keeps its own.
std::array<std::uint8_t, ScreenColumns> drawnAttributes(const Row& row);

}  // namespace numeri
