/*
 * Turns a navigation or function key with its modifiers into a scan code by table lookup. The
 * modifiers choose the table and the key's position the entry, so the tables of a group must keep
 * the same key order. The first modifier tested decides; the others held with it change nothing.
 */
#include "pc_keys.h"

#include <array>
#include <cstddef>

namespace numeri {

namespace {

// In the order of NavigationKey.
constexpr std::array<std::uint8_t, 10> NavigationPlain = {71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
// Unlike the Alt codes, each 80 above the plain one, these keep no fixed distance and have to be
// listed.
constexpr std::array<std::uint8_t, 10> NavigationCtrl = {119, 141, 132, 115, 116,
                                                         117, 145, 118, 146, 147};
constexpr std::array<std::uint8_t, 10> NavigationAlt = {151, 152, 153, 155, 157,
                                                        159, 160, 161, 162, 163};

// F1..F12 alone, with Shift, Ctrl and Alt.
constexpr std::array<std::uint8_t, 12> FunctionPlain = {59, 60, 61, 62, 63, 64,
                                                        65, 66, 67, 68, 133, 134};
// F1..F10 lie 25 above the plain codes but F11 and F12 only 2, so one offset would not serve.
constexpr std::array<std::uint8_t, 12> FunctionShift = {84, 85, 86, 87, 88, 89,
                                                        90, 91, 92, 93, 135, 136};
constexpr std::array<std::uint8_t, 12> FunctionCtrl = {94, 95, 96, 97, 98, 99,
                                                       100, 101, 102, 103, 137, 138};
constexpr std::array<std::uint8_t, 12> FunctionAlt = {104, 105, 106, 107, 108, 109,
                                                      110, 111, 112, 113, 139, 140};

}  // namespace

Key navigationKey(NavigationKey key, KeyModifiers mods) {
  // The enumerator's value is the index: PageUp is 2, which gives 73 alone and 132 with Ctrl.
  const auto i = static_cast<std::size_t>(key);
  if (mods.alt) return Key::scanCode(NavigationAlt[i]);
  if (mods.ctrl) return Key::scanCode(NavigationCtrl[i]);
  return Key::scanCode(NavigationPlain[i]);
}

Key functionKey(int number, KeyModifiers mods) {
  // F12 becomes index 11: with Ctrl and Shift together it gives 138, as Ctrl is tested first.
  const auto i = static_cast<std::size_t>(number - 1);
  if (mods.alt) return Key::scanCode(FunctionAlt[i]);
  if (mods.ctrl) return Key::scanCode(FunctionCtrl[i]);
  if (mods.shift) return Key::scanCode(FunctionShift[i]);
  return Key::scanCode(FunctionPlain[i]);
}

}  // namespace numeri
