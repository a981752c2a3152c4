#include "terminal_canvas.h"

#include <algorithm>

#include "cp437.h"
#include "curses_functions.h"
#include "utf8_decoder.h"

namespace numeri {

namespace {

constexpr std::uint8_t WindowMarker = 0x12;  // ↕

// The terminal's own line for the arms of a box-drawing character.
const cchar_t* lineGlyph(const BoxArms& arms) {
  const int shape = (arms.up ? 8 : 0) | (arms.down ? 4 : 0) | (arms.left ? 2 : 0) | (arms.right ? 1 : 0);
  switch (shape) {
    case 0b1100: return WACS_VLINE;
    case 0b0011: return WACS_HLINE;
    case 0b0101: return WACS_ULCORNER;
    case 0b0110: return WACS_URCORNER;
    case 0b1001: return WACS_LLCORNER;
    case 0b1010: return WACS_LRCORNER;
    case 0b1101: return WACS_LTEE;
    case 0b1110: return WACS_RTEE;
    case 0b0111: return WACS_TTEE;
    case 0b1011: return WACS_BTEE;
    default: return WACS_PLUS;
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
    getcchar(lineGlyph(arms), text.data(), &lineAttributes, &linePair, nullptr);
    setcchar(&glyph, text.data(), attributes | lineAttributes, pair, nullptr);
    return;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(cp437Shown(byte, charset)), L'\0'};
  setcchar(&glyph, text, attributes, pair, nullptr);
}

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

void TerminalCanvas::draw(const Screen& screen, const WindowRows& window, bool marker) {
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
  const int markerRow = marker && rows < ScreenRows && hidesContent(screen, window) ? rows - 1 : -1;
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
  cchar_t glyph{};
  glyphOf(charset_, cell.ch, attributes, look.pair, glyph);
  // The bottom-right cell reports ERR, as the cursor cannot move past it, but is drawn.
  mvwadd_wch(stdscr, row, column, &glyph);
}

// A reversed arrow: rows of the screen lie above or below the window.
void TerminalCanvas::drawMarker(int row, int column) {
  cchar_t glyph{};
  glyphOf(charset_, WindowMarker, A_REVERSE, 0, glyph);
  mvwadd_wch(stdscr, row, column, &glyph);
}

void TerminalCanvas::showNotice(const std::vector<std::string>& lines) {
  if (!lines.empty() && lines == notice_) return;
  erase();
  clearok(curscr, TRUE);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    wmove(stdscr, static_cast<int>(i), 0);
    Utf8Decoder decoder;
    for (const char c : lines[i]) {
      const auto ch = decoder.feed(static_cast<std::uint8_t>(c));
      const auto byte = ch ? unicodeToCp437(*ch) : std::nullopt;
      if (!byte) continue;
      cchar_t glyph{};
      glyphOf(charset_, *byte, A_NORMAL, 0, glyph);
      wadd_wch(stdscr, &glyph);
    }
  }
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
