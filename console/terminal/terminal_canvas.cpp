#include "terminal_canvas.h"

#include <algorithm>

#include "cp437.h"
#include "curses_functions.h"

namespace numeri {

namespace {
constexpr std::uint8_t WindowMarker = 0x12;  // ↕
}  // namespace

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

void TerminalCanvas::draw(const Screen& screen, const WindowRows& window) {
  const int rows = std::min(window.count, LINES);
  const int columns = std::min(ScreenColumns, COLS);
  bool changed = false;
  if (!valid_) {
    clearok(curscr, TRUE);
    erase();
    changed = true;
  }
  for (int t = 0; t < rows; ++t) {
    const Row& row = screen.row(window.screenRow[static_cast<std::size_t>(t)]);
    Row& shown = shown_[static_cast<std::size_t>(t)];
    for (int c = 0; c < columns; ++c) {
      const Cell& cell = row[static_cast<std::size_t>(c)];
      const bool underMarker = t == markerRow_ && c == markerColumn_;
      if (valid_ && cell == shown[static_cast<std::size_t>(c)] && !underMarker) continue;
      drawCell(t, c, cell);
      shown[static_cast<std::size_t>(c)] = cell;
      changed = true;
    }
  }
  valid_ = true;
  notice_.clear();
  // In the first column past the screen when there is one, else over its last.
  const int markerRow = rows < ScreenRows && hidesContent(screen, window) ? rows - 1 : -1;
  const int markerColumn = markerRow < 0 ? -1 : std::min(COLS - 1, ScreenColumns);
  if (markerRow >= 0) drawMarker(markerRow, markerColumn);
  if (markerRow != markerRow_ || markerColumn != markerColumn_) {
    if (markerRow_ >= 0 && markerColumn_ >= ScreenColumns)
      mvwaddch(stdscr, markerRow_, markerColumn_, ' ');
    markerRow_ = markerRow;
    markerColumn_ = markerColumn;
    changed = true;
  }
  const int visible = screen.cursorVisible() ? 1 : 0;
  if (visible != cursorState_) {
    curs_set(visible);
    cursorState_ = visible;
    changed = true;
  }
  const int row = std::max(window.terminalRowOf(screen.cursorRow()), 0);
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

// A reversed arrow: rows of the screen lie above or below the window.
void TerminalCanvas::drawMarker(int row, int column) {
  const wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(WindowMarker)), L'\0'};
  cchar_t glyph{};
  setcchar(&glyph, text, A_REVERSE, 0, nullptr);
  mvwadd_wch(stdscr, row, column, &glyph);
}

void TerminalCanvas::showNotice(const std::vector<std::string>& lines) {
  if (!lines.empty() && lines == notice_) return;
  erase();
  clearok(curscr, TRUE);
  for (std::size_t i = 0; i < lines.size(); ++i)
    mvaddstr(static_cast<int>(i), 0, lines[i].c_str());
  curs_set(0);
  cursorState_ = 0;
  wnoutrefresh(stdscr);
  doupdate();
  notice_ = lines;
  valid_ = false;
  markerRow_ = -1;
  markerColumn_ = -1;
}

}  // namespace numeri
