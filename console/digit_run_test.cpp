#include "digit_run.h"

#include <gtest/gtest.h>

#include <string>

#include "break_key.h"
#include "console.h"
#include "device.h"

namespace numeri {
namespace {

// Counts the writes a device is told of; watches them or not, as asked.
class CountingDevice : public Device {
 public:
  explicit CountingDevice(bool watches) : watches_(watches) {}
  KeyEvent nextKey(const Screen&, int) override { return {KeyStatus::Ended, {}}; }
  void screenChanged(const Screen&) override { ++changes; }
  bool watchesChanges() const override { return watches_; }
  void dropKeys() override {}
  void finish(const Screen&) override {}
  int changes = 0;

 private:
  bool watches_;
};

std::string digitsFrom(int first, int count) {
  std::string digits;
  for (int i = first; i < first + count; ++i) digits += static_cast<char>('0' + i % 10);
  return digits;
}

void addDigits(DigitRun& run, int first, int count) {
  for (int i = first; i < first + count; ++i) run.add(static_cast<std::int8_t>(i % 10));
}

TEST(DigitRun, RowsOfDigitsEndAtColumn80AndScrollAtRow25AsOneByOne) {
  for (const bool watches : {false, true}) {
    SCOPED_TRACE(watches ? "watched" : "unwatched");
    CountingDevice device(watches);
    Console console(device);
    console.moveCursor(78, 25);
    const int changesBefore = device.changes;
    writeDigits(console, [](auto add) {
      for (int i = 0; i < 3 + 80 + 5; ++i) add(static_cast<std::int8_t>(i % 10));
    });
    // 3 end row 25, which scrolls; 80 fill the next and scroll it; 5 remain.
    EXPECT_EQ(console.screen().rowText(23), std::string(77, ' ') + digitsFrom(0, 3));
    EXPECT_EQ(console.screen().rowText(24), digitsFrom(3, 80));
    EXPECT_EQ(console.screen().rowText(25), digitsFrom(83, 5));
    EXPECT_EQ(console.screen().cursorColumn(), 6);
    // A watching device is told of every digit; the others of nothing.
    EXPECT_EQ(device.changes - changesBefore, watches ? 88 : 0);
  }
}

TEST(DigitRun, TheBreakKeyStopsBeforeTheNextDigitAndTheHeldOnesAreWritten) {
  for (const bool watches : {false, true}) {
    SCOPED_TRACE(watches ? "watched" : "unwatched");
    CountingDevice device(watches);
    Console console(device);
    console.writeText("0,");
    DigitRun run(console);
    addDigits(run, 0, 100);
    requestBreak();
    EXPECT_THROW(run.add(7), BreakKey);
    clearBreak();
    EXPECT_EQ(console.screen().rowText(1), "0," + digitsFrom(0, 78));
    EXPECT_EQ(console.screen().rowText(2), digitsFrom(78, 22));
    EXPECT_EQ(console.screen().cursorColumn(), 23);
  }
}

}  // namespace
}  // namespace numeri
