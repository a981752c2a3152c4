// Digits given one at a time and written as one text per row: the long
// expansions write millions of digits, and a text costs one change notice
// however many digits it holds. The break key is still looked for before
// each digit, and a device that watches every change gets each digit alone
// (it reads the keys there), so a break leaves the screen as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "break_key.h"
#include "console.h"
#include "screen.h"

namespace numeri {

class DigitRun {
 public:
  explicit DigitRun(Console& console) : console_(console) { startRun(); }
  DigitRun(const DigitRun&) = delete;
  DigitRun& operator=(const DigitRun&) = delete;

  // digit is 0..9.
  void add(std::int8_t digit) {
    if (breakRequested()) stop();
    digits_[length_++] = static_cast<char>('0' + digit);
    if (length_ == room_) write();
  }
  // Writes the digits held: before anything else is written to the console.
  void write() {
    if (length_ == 0) return;
    console_.writeHeldText(std::string_view(digits_.data(), static_cast<std::size_t>(length_)));
    startRun();
  }

 private:
  // The digits made before the break key came are written, as they would
  // have been one by one.
  [[noreturn]] void stop() {
    write();
    throw BreakKey{};
  }
  // A run ends where the cursor's row does.
  void startRun() {
    length_ = 0;
    room_ = console_.watchesChanges() ? 1 : ScreenColumns + 1 - console_.screen().cursorColumn();
  }

  Console& console_;
  std::array<char, ScreenColumns> digits_{};
  int length_ = 0;
  int room_ = 1;
};

// Writes the digits that produce gives, one by one, to the function it is
// called with; nothing else is written meanwhile.
template <class Produce>
void writeDigits(Console& console, Produce&& produce) {
  DigitRun run(console);
  produce([&run](std::int8_t digit) { run.add(digit); });
  run.write();
}

}  // namespace numeri
