#include "screen.h"

#include <algorithm>

#include "cp437.h"

namespace numeri {

namespace {

bool isBlankChar(std::uint8_t ch) { return ch == ' ' || ch == 0; }

}  // namespace

int textLength(const Row& row, int length) {
  while (length > 0 && isBlankChar(row[length - 1].ch)) --length;
  return length;
}

bool copyPrintableAscii(const Row& row, char* out) {
#if defined(__wasm_simd128__)
  static_assert(ScreenColumns % 16 == 0);
  return wasm::copyPrintableAscii(reinterpret_cast<const std::uint8_t*>(row.data()), ScreenColumns / 16, out);
#else
  std::uint8_t unusual = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::uint8_t ch = row[i].ch;
    out[i] = static_cast<char>(ch);
    unusual |= static_cast<std::uint8_t>(!isPrintableAscii(ch));
  }
  return unusual == 0;
#endif
}

RowText::RowText(const Row& row, int written, int cursorColumn) {
  length = textLength(row, written);
  printableAscii = copyPrintableAscii(row, chars.data());
  if (!printableAscii) {
    for (int i = 0; i < length; ++i) {
      const std::uint8_t ch = row[static_cast<std::size_t>(i)].ch;
      chars[static_cast<std::size_t>(i)] = ch == 0 ? ' ' : static_cast<char>(ch);
    }
  }
  if (length == 0) return;
  for (; length < cursorColumn - 1; ++length) chars[static_cast<std::size_t>(length)] = ' ';
}

std::string trimmedText(const Row& row, int length) {
  const int end = textLength(row, length);
  std::string text(static_cast<std::size_t>(end), ' ');
  for (int i = 0; i < end; ++i) text[i] = isBlankChar(row[i].ch) ? ' ' : static_cast<char>(row[i].ch);
  return text;
}

Screen::Screen() { clear(); }

void Screen::blankSlot(int s) {
  // A row nobody wrote on since it was blanked in these colours is blank already.
  if (written_[s] == 0 && blankAttribute_[s] == attribute_) return;
#if defined(__wasm_simd128__)
  // A copy is a call into the engine there; the stores of one cell are not.
  static_assert(ScreenColumns % 8 == 0);
  wasm::fillCells(' ', attribute_, ScreenColumns / 8, reinterpret_cast<std::uint8_t*>(rows_[s].data()));
#else
  // Copied from a blank row kept for the colours: a fill with one cell made
  // the compiler build its wide pattern in memory and read it back at once,
  // a stall at every scroll.
  if (blankRow_[0].attribute != attribute_) blankRow_.fill(Cell{' ', attribute_});
  rows_[s] = blankRow_;
#endif
  written_[s] = 0;
  blankAttribute_[s] = attribute_;
}

void Screen::clear() {
  if (sink_ != nullptr) {
    const int last = lastTextRow();
    for (int r = 1; r <= last; ++r) sink_->rowLeftScreen(rows_[slot(r)], written_[slot(r)]);
  }
  for (int s = 0; s < ScreenRows; ++s) blankSlot(s);
  top_ = 0;
  column_ = 1;
  row_ = 1;
  placedRow_ = 0;
}

void Screen::moveCursor(int column, int row) {
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return;
  column_ = column;
  row_ = row;
  placedRow_ = row;
}

void Screen::writeWrapping(std::string_view text) {
  // Each piece that reaches column 80 goes in one step, then the cursor moves on.
  while (text.size() >= static_cast<std::size_t>(ScreenColumns + 1 - column_)) {
    const auto piece = static_cast<std::size_t>(ScreenColumns + 1 - column_);
    putInRow(text.substr(0, piece));
    text.remove_prefix(piece);
    endOfRow();
  }
  putInRow(text);
}

void Screen::writeChar(std::uint8_t ch) {
  const char byte = static_cast<char>(ch);
  writeText(std::string_view(&byte, 1));
}

// A character at column 80 moves the cursor on at once; only on row 25 does it scroll.
void Screen::endOfRow() {
  column_ = 1;
  if (row_ < ScreenRows)
    ++row_;
  else
    scrollUp();
}

void Screen::newLine() { endOfRow(); }

void Screen::setTextColor(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x8F));
}

void Screen::setBackground(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
}

std::string Screen::rowText(int row) const { return trimmedText(rows_[slot(row)], written_[slot(row)]); }

int Screen::lastTextRow() const {
  for (int r = ScreenRows; r >= 1; --r)
    if (textLength(rows_[slot(r)], written_[slot(r)]) > 0) return r;
  return 0;
}

void Screen::scrollUp() {
  placedRow_ = 0;
  if (sink_ != nullptr) sink_->rowLeftScreen(rows_[top_], written_[top_]);
  // The old top row becomes the new bottom row, blank in the current colours, as on the PC.
  blankSlot(top_);
  top_ = top_ + 1 < ScreenRows ? top_ + 1 : 0;
}

}  // namespace numeri
