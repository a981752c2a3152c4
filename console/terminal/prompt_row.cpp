#include "prompt_row.h"

#include <algorithm>

#include "terminal_window.h"

namespace numeri {

namespace {

// The last row holding a character or a coloured background, 0 when none.
int lastUsedRow(const Screen& screen) {
  for (int row = ScreenRows; row >= 1; --row)
    if (rowInUse(screen.row(row))) return row;
  return 0;
}

}  // namespace

int promptRow(const Screen& screen) {
  // A cursor past column 1 stands in a line that is not over yet.
  const int cursorLine = screen.cursorRow() + (screen.cursorColumn() > 1 ? 1 : 0);
  return std::max(lastUsedRow(screen) + 1, cursorLine);
}

}  // namespace numeri
