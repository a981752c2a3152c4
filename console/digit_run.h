// Digits written as runs of text: the long expansions write millions of
// digits, and a text costs one break check and one change notice however many
// digits it holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console.h"
#include "screen.h"

namespace numeri {

// Writes the digits (the characters '0'..'9') at the cursor, a run at a time
// that ends where the cursor's row does. A device is told of each run, and the
// break key is looked for before each: what a device last showed ends with
// the last digit written, and "^C" comes right after it.
inline void writeDigits(Console& console, std::string_view digits) {
  while (!digits.empty()) {
    const auto room = static_cast<std::size_t>(ScreenColumns + 1 - console.screen().cursorColumn());
    const std::size_t count = std::min(room, digits.size());
    console.writeText(digits.substr(0, count));
    digits.remove_prefix(count);
  }
}

}  // namespace numeri
