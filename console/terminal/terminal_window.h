// Which rows of the 80×25 screen a terminal with fewer rows shows. The
// cursor's row is always among them: while it is high, the top rows; below
// that, the rows leading down to it, so that text written on and scrolled is
// followed at its end; but when the program has placed the cursor on a row of
// its own layout (a prompt under a full screen), the top of the screen with
// the cursor's row under it. Pure.
#pragma once

#include <array>
#include <cstdint>

#include "screen.h"

namespace numeri {

// The fewest terminal rows worth a window; fewer get the size notice.
inline constexpr int MinimumWindowRows = 10;

struct WindowRows {
  int count = 0;  // terminal rows in use, at most ScreenRows
  // The screen row (1..25) drawn on each terminal row, top down.
  std::array<std::uint8_t, ScreenRows> screenRow{};

  bool hidesRows() const { return count < ScreenRows; }
  // The terminal row (0-based) showing a screen row, -1 when it is hidden.
  int terminalRowOf(int row) const;
};

WindowRows windowRows(int terminalRows, int cursorRow, bool cursorPlaced);
WindowRows windowOnto(const Screen& screen, int terminalRows);
// Whether a row holds a character or a coloured background.
bool rowInUse(const Row& row);
// Whether a row the window hides holds a character or a coloured background.
bool hidesContent(const Screen& screen, const WindowRows& window);

}  // namespace numeri
