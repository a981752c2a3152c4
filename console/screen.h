// The PC text screen: 80×25 cells of a CP437 byte and a colour attribute, a
// cursor and the current colours. The rules of the text screen live here and
// nowhere else. Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "wasm_byte_loops.h"

namespace numeri {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;

// Colour numbers of the PC text screen.
inline constexpr int LightGrey = 7;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
inline constexpr int Blink = 128;

// The attribute byte of the PC: foreground in bits 0..3, background in bits
// 4..6, blink in bit 7.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attribute = LightGrey;

  int foreground() const { return attribute & 0x0F; }
  int background() const { return (attribute >> 4) & 0x07; }
  bool blinks() const { return (attribute & 0x80) != 0; }
  friend bool operator==(const Cell&, const Cell&) = default;
};

using Row = std::array<Cell, ScreenColumns>;
static_assert(sizeof(Cell) == 2 && sizeof(Row) == 2 * ScreenColumns, "cells are copied as bytes");

// Told of every row that leaves the screen: each row scrolled off the top, and
// on a clear the rows up to the last one holding text. Cells from column
// length + 1 on are known to be blanks.
class RowSink {
 public:
  virtual void rowLeftScreen(const Row& row, int length) = 0;

 protected:
  ~RowSink() = default;
};

class Screen {
 public:
  Screen();

  // Fills every cell with a blank in the current colours; cursor to 1,1.
  void clear();
  // Columns 1..80, rows 1..25; a position outside leaves the cursor alone.
  void moveCursor(int column, int row);
  int cursorColumn() const { return column_; }
  int cursorRow() const { return row_; }
  // Whether the cursor is on the row moveCursor put it on (a place of the
  // program's layout) rather than on one it reached by writing on.
  bool cursorPlaced() const { return row_ == placedRow_; }

  // Writes each byte as a glyph at the cursor. A character at column 80 moves
  // the cursor to column 1 of the next row at once; only one at column 80 of
  // row 25 scrolls.
  void writeText(std::string_view text) {
    // Most texts end before column 80: no wrap to look after.
    if (text.size() < static_cast<std::size_t>(ScreenColumns + 1 - column_))
      putInRow(text);
    else
      writeWrapping(text);
  }
  void writeChar(std::uint8_t ch);
  // Column 1 of the next row, scrolling on row 25.
  void newLine();

  // 0..15, plus 128 for blinking.
  void setTextColor(int colour);
  // 0..7.
  void setBackground(int colour);
  std::uint8_t attribute() const { return attribute_; }

  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }

  const Cell& cell(int column, int row) const { return rows_[slot(row)][column - 1]; }
  const Row& row(int row) const { return rows_[slot(row)]; }
  // The CP437 text of a row, trailing blanks dropped.
  std::string rowText(int row) const;
  // Last row holding a non-blank character, 0 when the screen is blank.
  int lastTextRow() const;
  // The cells of a row written since it was last blanked; the rest are blanks.
  int writtenLength(int row) const { return written_[slot(row)]; }

  void setRowSink(RowSink* sink) { sink_ = sink; }

 private:
  // The rows form a ring, so that scrolling moves no row: screen row 1 is
  // rows_[top_]. written_ counts the cells of each slot that may differ
  // from a blank in the slot's blankAttribute_.
  int slot(int row) const {
    const int s = top_ + row - 1;
    return s < ScreenRows ? s : s - ScreenRows;
  }
  // Text that fits in the cursor's row, cursor after it.
  void putInRow(std::string_view text) {
    const int s = slot(row_);
    Cell* cells = rows_[s].data() + (column_ - 1);
    column_ += static_cast<int>(text.size());
#if defined(__wasm_simd128__)
    const std::size_t wide = wasm::putCells(text.data(), text.size(), attribute_,
                                            reinterpret_cast<std::uint8_t*>(cells));
    cells += wide;
    text.remove_prefix(wide);
#endif
    for (const char ch : text) *cells++ = Cell{static_cast<std::uint8_t>(ch), attribute_};
    if (column_ - 1 > written_[s]) written_[s] = static_cast<std::uint8_t>(column_ - 1);
  }
  void writeWrapping(std::string_view text);
  void blankSlot(int s);
  void endOfRow();
  void scrollUp();

  std::array<Row, ScreenRows> rows_{};
  std::array<std::uint8_t, ScreenRows> written_{};
  std::array<std::uint8_t, ScreenRows> blankAttribute_{};
  Row blankRow_{};  // blanks in the colours the last row was blanked in
  int top_ = 0;
  int column_ = 1;
  int row_ = 1;
  int placedRow_ = 0;  // 0: not placed since the last clear or scroll
  std::uint8_t attribute_ = LightGrey;
  bool cursorVisible_ = true;
  RowSink* sink_ = nullptr;
};

// The cells of a row up to its last non-blank one, looking no further than
// the first length cells.
int textLength(const Row& row, int length = ScreenColumns);
// The CP437 text of a row, trailing blanks dropped.
std::string trimmedText(const Row& row, int length = ScreenColumns);
// Copies the characters of all the row's cells to out (room for 80), and
// whether they are all printable ASCII, which the usual row is: the devices
// write such a row as it is. One loop of a fixed count without a branch,
// which the compiler turns into a few wide steps.
bool copyPrintableAscii(const Row& row, char* out);

// A row's text up to its last non-blank cell, a NUL as a blank; the cursor's
// row may run on to the cursor, so that the blank after a prompt counts. Made
// once for all that read a row as it leaves the screen.
struct RowText {
  RowText(const Row& row, int written, int cursorColumn = 0);
  std::string_view text() const { return {chars.data(), static_cast<std::size_t>(length)}; }

  // Written up to length before it is read: no fill first.
  std::array<char, ScreenColumns> chars;
  int length = 0;
  // Every cell of the row holds printable ASCII, as the usual row does.
  bool printableAscii = false;
};

}  // namespace numeri
