#include "watched_device.h"

#include "break_key.h"

namespace numeri {

std::string screenFault(const Screen& screen) {
  const int column = screen.cursorColumn();
  const int row = screen.cursorRow();
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows)
    return "cursor outside the screen at " + std::to_string(column) + "," + std::to_string(row);
  for (int r = 1; r <= ScreenRows; ++r)
    for (int c = 1; c <= ScreenColumns; ++c) {
      const std::uint8_t ch = screen.cell(c, r).ch;
      if (ch < ' ' || ch == 127)
        return "control byte " + std::to_string(ch) + " at " + std::to_string(c) + "," +
               std::to_string(r);
    }
  return {};
}

void WatchedDevice::note(std::string fault) {
  if (fault_.empty()) fault_ = std::move(fault);
}

KeyEvent WatchedDevice::nextKey(const Screen& screen, int timeoutMs) {
  // A whole scan at every key would dominate a fuzz run; the caller scans at the end.
  if (requests() % 32 == 0) note(screenFault(screen));
  if (keysLeft() == 0 && refill_) refill_(screen);
  return ScriptedDevice::nextKey(screen, timeoutMs);
}

void WatchedDevice::screenChanged(const Screen& screen) {
  // Only the cursor here: a full scan at every write would slow long output.
  const int column = screen.cursorColumn();
  const int row = screen.cursorRow();
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) note(screenFault(screen));
  if (++changes_ == changeLimit_) requestBreak();
}

void pressBytes(ScriptedDevice& device, const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      device.press(Key::scanCode(data[++i]));
      continue;
    }
    device.press(Key::character(data[i] == '\n' ? EnterKey : data[i]));
  }
}

}  // namespace numeri
