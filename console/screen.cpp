#include "screen.h"

#include <algorithm>

namespace numeri {

namespace {

bool isBlankChar(std::uint8_t ch) { return ch == ' ' || ch == 0; }

}  // namespace

bool isBlank(const Row& row) {
  return std::all_of(row.begin(), row.end(), [](const Cell& c) { return isBlankChar(c.ch); });
}

int textLength(const Row& row) {
  int end = ScreenColumns;
  while (end > 0 && isBlankChar(row[end - 1].ch)) --end;
  return end;
}

std::string trimmedText(const Row& row) {
  const int end = textLength(row);
  std::string text(static_cast<std::size_t>(end), ' ');
  for (int i = 0; i < end; ++i) text[i] = isBlankChar(row[i].ch) ? ' ' : static_cast<char>(row[i].ch);
  return text;
}

Screen::Screen() { clear(); }

void Screen::clear() {
  if (sink_ != nullptr) {
    const int last = lastTextRow();
    for (int r = 0; r < last; ++r) sink_->rowLeftScreen(rows_[r]);
  }
  for (Row& row : rows_) row.fill(Cell{' ', attribute_});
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

void Screen::writeText(std::string_view text) {
  for (char ch : text) writeChar(static_cast<std::uint8_t>(ch));
}

void Screen::writeChar(std::uint8_t ch) {
  rows_[row_ - 1][column_ - 1] = Cell{ch, attribute_};
  if (column_ < ScreenColumns) {
    ++column_;
    return;
  }
  column_ = 1;
  if (row_ < ScreenRows)
    ++row_;
  else
    scrollUp();
}

void Screen::newLine() {
  column_ = 1;
  if (row_ < ScreenRows)
    ++row_;
  else
    scrollUp();
}

void Screen::setTextColor(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x8F));
}

void Screen::setBackground(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
}

std::string Screen::rowText(int row) const { return trimmedText(rows_[row - 1]); }

int Screen::lastTextRow() const {
  for (int r = ScreenRows; r >= 1; --r)
    if (!isBlank(rows_[r - 1])) return r;
  return 0;
}

void Screen::scrollUp() {
  placedRow_ = 0;
  if (sink_ != nullptr) sink_->rowLeftScreen(rows_[0]);
  std::move(rows_.begin() + 1, rows_.end(), rows_.begin());
  // The new bottom row is blank in the current colours, as on the PC.
  rows_[ScreenRows - 1].fill(Cell{' ', attribute_});
}

}  // namespace numeri
