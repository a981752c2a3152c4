// The PC's scan codes for its extended keys: the navigation block and F1..F12,
// alone and with Shift, Ctrl or Alt. Every device that reads keys from
// somewhere else (a terminal, a browser) turns them into these.
#pragma once

#include "device.h"

namespace numeri {

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

enum class NavigationKey { Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete };

// Shift leaves the navigation keys as they are; Alt wins over Ctrl.
Key navigationKey(NavigationKey key, KeyModifiers mods);
// number is 1..12; Alt wins over Ctrl, Ctrl over Shift.
Key functionKey(int number, KeyModifiers mods);

inline constexpr std::uint8_t ShiftTabScan = 15;

}  // namespace numeri
