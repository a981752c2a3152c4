// The 80×25 model drawn on ncurses' standard screen, at the top-left of the
// terminal: only the cells that changed since the last drawing, then the
// cursor, in one update. Or, on a terminal too small, the notice instead.
#pragma once

#include <array>

#include "screen.h"
#include "terminal_palette.h"

namespace numeri {

class TerminalCanvas {
 public:
  // Once ncurses is set up: the colour pairs of the PC palette, unless refused.
  void setUpColours(bool coloursRefused);
  // The terminal's contents are unknown (resized, resumed): redraw it all.
  void invalidate() { valid_ = false; noticeShown_ = false; cursorState_ = -1; }
  void draw(const Screen& screen);
  // Draws the notice unless it already stands.
  void showNotice();

 private:
  void drawCell(int row, int column, const Cell& cell);

  ColourDepth depth_ = ColourDepth::None;
  bool valid_ = false;  // shown_ holds what the terminal shows
  bool noticeShown_ = false;
  int cursorState_ = -1;  // curs_set state, -1 unknown
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  std::array<Row, ScreenRows> shown_{};
};

}  // namespace numeri
