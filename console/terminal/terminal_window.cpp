#include "terminal_window.h"

#include <algorithm>

namespace numeri {

int WindowRows::terminalRowOf(int row) const {
  for (int t = 0; t < count; ++t)
    if (screenRow[static_cast<std::size_t>(t)] == row) return t;
  return -1;
}

WindowRows windowRows(int terminalRows, int cursorRow, bool cursorPlaced) {
  WindowRows window;
  window.count = std::clamp(terminalRows, 1, ScreenRows);
  const int rows = window.count;
  // The top rows, then the rows that end on the cursor's: all of them when
  // the cursor is high, none but the cursor's when the program placed it.
  const int tail = cursorRow <= rows ? 0 : cursorPlaced ? 1 : rows;
  const int head = rows - tail;
  for (int t = 0; t < head; ++t) window.screenRow[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(t + 1);
  for (int t = 0; t < tail; ++t)
    window.screenRow[static_cast<std::size_t>(head + t)] =
        static_cast<std::uint8_t>(cursorRow - tail + 1 + t);
  return window;
}

WindowRows windowOnto(const Screen& screen, int terminalRows) {
  return windowRows(terminalRows, screen.cursorRow(), screen.cursorPlaced());
}

bool rowInUse(const Row& row) {
  return std::any_of(row.begin(), row.end(), [](const Cell& cell) {
    return (cell.ch != ' ' && cell.ch != 0) || cell.background() != 0;
  });
}

bool hidesContent(const Screen& screen, const WindowRows& window) {
  for (int row = 1; row <= ScreenRows; ++row)
    if (window.terminalRowOf(row) < 0 && rowInUse(screen.row(row))) return true;
  return false;
}

}  // namespace numeri
