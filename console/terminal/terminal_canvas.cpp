#include "terminal_canvas.h"

#include <algorithm>

#include "cp437.h"
#include "terminal_notice.h"

// Functions rather than macros: the macros would clash with our own names.
#define NCURSES_NOMACROS
#include <curses.h>

namespace numeri {

void TerminalCanvas::setUpColours(bool coloursRefused) {
  if (coloursRefused || !has_colors() || start_color() != OK) return;
  if (COLORS >= 16 && COLOR_PAIRS >= pairsNeeded(ColourDepth::Sixteen)) {
    depth_ = ColourDepth::Sixteen;
  } else if (COLORS >= 8 && COLOR_PAIRS >= pairsNeeded(ColourDepth::Eight)) {
    depth_ = ColourDepth::Eight;
  } else {
    return;
  }
  assume_default_colors(cursesColour(LightGrey), cursesColour(0));
  for (short pair = 1; pair < pairsNeeded(depth_); ++pair) {
    const PairColours colours = coloursOfPair(pair, depth_);
    init_pair(pair, static_cast<short>(cursesColour(colours.foreground)),
              static_cast<short>(cursesColour(colours.background)));
  }
}

void TerminalCanvas::draw(const Screen& screen) {
  const int rows = std::min(ScreenRows, LINES);
  const int columns = std::min(ScreenColumns, COLS);
  bool changed = false;
  if (!valid_) {
    clearok(curscr, TRUE);
    erase();
    changed = true;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Cell& cell = screen.cell(c + 1, r + 1);
      Cell& shown = shown_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (valid_ && cell == shown) continue;
      drawCell(r, c, cell);
      shown = cell;
      changed = true;
    }
  }
  valid_ = true;
  noticeShown_ = false;
  const int visible = screen.cursorVisible() ? 1 : 0;
  if (visible != cursorState_) {
    curs_set(visible);
    cursorState_ = visible;
    changed = true;
  }
  const int row = std::min(screen.cursorRow(), rows) - 1;
  const int column = std::min(screen.cursorColumn(), columns) - 1;
  if (!changed && row == cursorRow_ && column == cursorColumn_) return;
  wmove(stdscr, row, column);
  cursorRow_ = row;
  cursorColumn_ = column;
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalCanvas::drawCell(int row, int column, const Cell& cell) {
  const CellLook look = lookOf(cell.attribute, depth_);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
  cchar_t glyph{};
  setcchar(&glyph, text, attributes, look.pair, nullptr);
  // The bottom-right cell reports ERR, as the cursor cannot move past it, but is drawn.
  mvwadd_wch(stdscr, row, column, &glyph);
}

void TerminalCanvas::showNotice() {
  if (noticeShown_) return;
  erase();
  clearok(curscr, TRUE);
  const auto lines = sizeNotice(COLS, LINES);
  for (std::size_t i = 0; i < lines.size(); ++i)
    mvaddstr(static_cast<int>(i), 0, lines[i].c_str());
  curs_set(0);
  cursorState_ = 0;
  wnoutrefresh(stdscr);
  doupdate();
  noticeShown_ = true;
  valid_ = false;
}

}  // namespace numeri
