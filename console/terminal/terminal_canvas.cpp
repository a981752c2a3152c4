/*
 * Paints either a window of the screen model or a notice on ncurses' standard screen, and sends
 * the terminal just the differences. Drawing compares the model with shown_, the cells last
 * painted, and falls back to a full repaint while valid_ is false. A notice overwrites the same
 * ncurses screen, so it clears valid_ and the next drawing starts afresh. Cells, marker and notice
 * text are turned into ncurses characters by the same helper, which allows for what the character
 * set lacks. The colours are to be set up before the first drawing, since each cell's look depends
 * on the depth chosen there.
 */
#include "terminal_canvas.h"

#include <algorithm>

#include "cp437.h"
#include "curses_functions.h"
#include "utf8_decoder.h"

namespace numeri {

namespace {

constexpr std::uint8_t WindowMarker = 0x12;  // ↕

// ncurses' line-drawing character of a VT100 letter (WACS_VLINE is 'x').
const cchar_t* lineDrawing(unsigned char letter) { return &curses().lineGlyphs[letter]; }

// The terminal's own line for the arms of a box-drawing character.
const cchar_t* lineGlyph(const BoxArms& arms) {
  // One bit per arm: a vertical line has up and down, 8 + 4 = 0b1100, which is letter 'x' below.
  const int shape = (arms.up ? 8 : 0) | (arms.down ? 4 : 0) | (arms.left ? 2 : 0) | (arms.right ? 1 : 0);
  switch (shape) {
    case 0b1100: return lineDrawing('x');
    case 0b0011: return lineDrawing('q');
    case 0b0101: return lineDrawing('l');
    case 0b0110: return lineDrawing('k');
    case 0b1001: return lineDrawing('m');
    case 0b1010: return lineDrawing('j');
    case 0b1101: return lineDrawing('t');
    case 0b1110: return lineDrawing('u');
    case 0b0111: return lineDrawing('w');
    case 0b1011: return lineDrawing('v');
    // The cross, 0b1111, and also any shape with a single arm.
    default: return lineDrawing('n');
  }
}

// A CP437 byte as the terminal can show it: its glyph, the terminal's line
// drawing where the character set lacks a box character, or its plain form.
void glyphOf(Charset charset, std::uint8_t byte, attr_t attributes, short pair, cchar_t& glyph) {
  const BoxArms arms = cp437BoxArms(byte);
  if (!charsetHas(charset, byte) && arms.any()) {
    std::array<wchar_t, CCHARW_MAX + 1> text{};
    attr_t lineAttributes = A_NORMAL;
    short linePair = 0;
    curses().getcchar(lineGlyph(arms), text.data(), &lineAttributes, &linePair, nullptr);
    // The line character's own attributes must be kept: where ncurses draws lines with the
    // alternate character set, the text is a mere letter without them. Its colour pair gives way
    // to the cell's.
    curses().setcchar(&glyph, text.data(), attributes | lineAttributes, pair, nullptr);
    return;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(cp437Shown(byte, charset)), L'\0'};
  curses().setcchar(&glyph, text, attributes, pair, nullptr);
}

}  // namespace

void TerminalCanvas::setUpColours(bool coloursRefused) {
  // On this return, and on the one below for too few colours or pairs, depth_ keeps its value,
  // None at the start.
  if (coloursRefused || !curses().has_colors() || curses().start_color() != OK) return;
  if (curses().COLORS >= 16 && curses().COLOR_PAIRS >= pairsNeeded(ColourDepth::Sixteen)) {
    depth_ = ColourDepth::Sixteen;
  } else if (curses().COLORS >= 8 && curses().COLOR_PAIRS >= pairsNeeded(ColourDepth::Eight)) {
    depth_ = ColourDepth::Eight;
  } else {
    return;
  }
  // This gives pair 0 its colours, which is why the loop starts from pair 1.
  curses().assume_default_colors(cursesColour(LightGrey), cursesColour(0));
  for (short pair = 1; pair < pairsNeeded(depth_); ++pair) {
    const PairColours colours = coloursOfPair(pair, depth_);
    curses().init_pair(pair, static_cast<short>(cursesColour(colours.foreground)),
              static_cast<short>(cursesColour(colours.background)));
  }
}

void TerminalCanvas::draw(const Screen& screen, const WindowRows& window, bool marker) {
  const int rows = std::min(window.count, curses().LINES);
  const int columns = std::min(ScreenColumns, curses().COLS);
  bool changed = false;
  if (!valid_) {
    // Makes the next doupdate clear the terminal and repaint it whole, rather than trust ncurses'
    // idea of its contents.
    curses().clearok(curses().curscr, TRUE);
    curses().erase();
    changed = true;
  }
  for (int t = 0; t < rows; ++t) {
    const Row& row = screen.row(window.screenRow[static_cast<std::size_t>(t)]);
    Row& shown = shown_[static_cast<std::size_t>(t)];
    // The marker is painted over a cell without being noted in shown_, so its row is looked at
    // even when the model's row has not changed.
    if (valid_ && row == shown && t != markerRow_) continue;
    const auto drawn = drawnAttributes(row);
    for (int c = 0; c < columns; ++c) {
      const Cell& cell = row[static_cast<std::size_t>(c)];
      const bool underMarker = t == markerRow_ && c == markerColumn_;
      if (valid_ && cell == shown[static_cast<std::size_t>(c)] && !underMarker) continue;
      drawCell(t, c, Cell{cell.ch, drawn[static_cast<std::size_t>(c)]});
      // Kept as the model has it, not with the drawn attribute, because the next comparison is
      // with the model.
      shown[static_cast<std::size_t>(c)] = cell;
      changed = true;
    }
  }
  valid_ = true;
  notice_.clear();
  // In the first column past the screen when there is one, else over its last.
  const int markerRow = marker && rows < ScreenRows && hidesContent(screen, window) ? rows - 1 : -1;
  // With 100 columns this is min(99, 80) = 80, just right of the screen; with 80 it is 79, the
  // last cell.
  const int markerColumn = markerRow < 0 ? -1 : std::min(curses().COLS - 1, ScreenColumns);
  if (markerRow >= 0) drawMarker(markerRow, markerColumn);
  if (markerRow != markerRow_ || markerColumn != markerColumn_) {
    // A marker right of the screen covers no cell, so the loop above never paints over it: it is
    // blanked here.
    if (markerRow_ >= 0 && markerColumn_ >= ScreenColumns)
      curses().mvwaddch(curses().stdscr, markerRow_, markerColumn_, ' ');
    markerRow_ = markerRow;
    markerColumn_ = markerColumn;
    changed = true;
  }
  const int visible = screen.cursorVisible() ? 1 : 0;
  if (visible != cursorState_) {
    curses().curs_set(visible);
    cursorState_ = visible;
    changed = true;
  }
  // A cursor row that the window maps to a negative number is shown on the first row.
  const int row = std::max(window.terminalRowOf(screen.cursorRow()), 0);
  // The model counts from 1: column 80 on a terminal 40 wide becomes min(80, 40) - 1 = 39.
  const int column = std::min(screen.cursorColumn(), columns) - 1;
  if (!changed && row == cursorRow_ && column == cursorColumn_) return;
  // Moved last, because painting cells moves ncurses' cursor too, and the update leaves the
  // terminal's where this puts it.
  curses().wmove(curses().stdscr, row, column);
  cursorRow_ = row;
  cursorColumn_ = column;
  curses().wnoutrefresh(curses().stdscr);
  curses().doupdate();
}

void TerminalCanvas::drawCell(int row, int column, const Cell& cell) {
  const CellLook look = lookOf(cell.attribute, depth_);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  cchar_t glyph{};
  glyphOf(charset_, cell.ch, attributes, look.pair, glyph);
  // The bottom-right cell reports ERR, as the cursor cannot move past it, but is drawn.
  curses().mvwadd_wch(curses().stdscr, row, column, &glyph);
}

// A reversed arrow: rows of the screen lie above or below the window.
void TerminalCanvas::drawMarker(int row, int column) {
  cchar_t glyph{};
  glyphOf(charset_, WindowMarker, A_REVERSE, 0, glyph);
  curses().mvwadd_wch(curses().stdscr, row, column, &glyph);
}

void TerminalCanvas::showNotice(const std::vector<std::string>& lines) {
  // An empty notice_ means that none stands, so an empty list is never taken for one already
  // shown.
  if (!lines.empty() && lines == notice_) return;
  curses().erase();
  curses().clearok(curses().curscr, TRUE);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    curses().wmove(curses().stdscr, static_cast<int>(i), 0);
    Utf8Decoder decoder;
    for (const char c : lines[i]) {
      const auto ch = decoder.feed(static_cast<std::uint8_t>(c));
      const auto byte = ch ? unicodeToCp437(*ch) : std::nullopt;
      // Skips bytes that do not yet complete a character, and characters without a CP437 byte.
      if (!byte) continue;
      cchar_t glyph{};
      glyphOf(charset_, *byte, A_NORMAL, 0, glyph);
      curses().wadd_wch(curses().stdscr, &glyph);
    }
  }
  curses().curs_set(0);
  cursorState_ = 0;
  curses().wnoutrefresh(curses().stdscr);
  curses().doupdate();
  notice_ = lines;
  valid_ = false;
  // The erase took the marker away too; a position kept here would make the next drawing treat it
  // as still standing.
  markerRow_ = -1;
  markerColumn_ = -1;
}

}  // namespace numeri
