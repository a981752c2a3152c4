// The 80×25 model drawn on ncurses' standard screen, at the top-left of the
// terminal: only the cells that changed since the last drawing, then the
// cursor, in one update. On a terminal with fewer rows, the rows of a window
// onto the screen, with a marker in the bottom-right corner saying that rows
// are hidden. Or, on a terminal too small, a notice instead.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "charset.h"
#include "screen.h"
#include "terminal_palette.h"
#include "terminal_window.h"

namespace numeri {

class TerminalCanvas {
 public:
  // Characters the user's set lacks are drawn as the terminal's lines or in
  // their plain form.
  explicit TerminalCanvas(Charset charset) : charset_(charset) {}
  // Once ncurses is set up: the colour pairs of the PC palette, unless refused.
  void setUpColours(bool coloursRefused);
  // The terminal's contents are unknown (resized, resumed): redraw it all.
  void invalidate() {
    valid_ = false;
    notice_.clear();
    cursorState_ = -1;
    markerRow_ = markerColumn_ = -1;
  }
  // The rows of the window, top down from the terminal's first row; the
  // marker while rows holding something are hidden, unless it is the last
  // drawing, left in the terminal.
  void draw(const Screen& screen, const WindowRows& window, bool marker = true);
  // Draws the notice (UTF-8 lines) unless it already stands.
  void showNotice(const std::vector<std::string>& lines);

 private:
  void drawCell(int row, int column, const Cell& cell);
  void drawMarker(int row, int column);

  Charset charset_;
  ColourDepth depth_ = ColourDepth::None;
  bool valid_ = false;  // shown_ holds what the terminal shows
  std::vector<std::string> notice_;  // the notice standing, empty when none
  int cursorState_ = -1;  // curs_set state, -1 unknown
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  int markerRow_ = -1;  // where the marker stands, -1 when it does not
  int markerColumn_ = -1;
  std::array<Row, ScreenRows> shown_{};  // by terminal row
};

}  // namespace numeri
