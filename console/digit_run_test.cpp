#include "digit_run.h"

#include <gtest/gtest.h>

#include <string>

#include "break_key.h"
#include "console.h"
#include "device.h"

namespace numeri {
namespace {

// Counts the texts a device is told of, watching them or not as asked, and
// presses the break key when told of a given one.
class CountingDevice : public Device {
 public:
  explicit CountingDevice(bool watches) : watches_(watches) {}
  KeyEvent nextKey(const Screen&, int) override { return {KeyStatus::Ended, {}}; }
  void screenChanged(const Screen&) override {
    if (++changes == breakAtChange) requestBreak();
  }
  bool watchesChanges() const override { return watches_; }
  void dropKeys() override {}
  void finish(const Screen&) override {}
  int changes = 0;
  int breakAtChange = 0;

 private:
  bool watches_;
};

std::string digitsFrom(int first, int count) {
  std::string digits;
  for (int i = first; i < first + count; ++i) digits += static_cast<char>('0' + i % 10);
  return digits;
}

TEST(WriteDigits, RunsEndAtColumn80AndScrollOnlyAtRow25AsOneByOne) {
  for (const bool watches : {false, true}) {
    SCOPED_TRACE(watches ? "watched" : "unwatched");
    CountingDevice device(watches);
    Console console(device);
    console.moveCursor(78, 25);
    const int changesBefore = device.changes;
    writeDigits(console, digitsFrom(0, 3 + 80 + 5));
    // 3 end row 25, which scrolls; 80 fill the next and scroll it; 5 remain.
    EXPECT_EQ(console.screen().rowText(23), std::string(77, ' ') + digitsFrom(0, 3));
    EXPECT_EQ(console.screen().rowText(24), digitsFrom(3, 80));
    EXPECT_EQ(console.screen().rowText(25), digitsFrom(83, 5));
    EXPECT_EQ(console.screen().cursorColumn(), 6);
    // A watching device is told of each run; the others of nothing.
    EXPECT_EQ(device.changes - changesBefore, watches ? 3 : 0);
  }
}

// The break key reaches a watching device when it is told of a run (a
// terminal reads its keys there, the page takes them while it yields), and
// the other devices by a signal, at any moment: either way no digit follows
// the last run written.
TEST(WriteDigits, ABreakKeyMidRowStopsTheDigitsRightAfterTheLastRunWritten) {
  for (const bool watches : {false, true}) {
    SCOPED_TRACE(watches ? "watched" : "unwatched");
    CountingDevice device(watches);
    Console console(device);
    console.writeText("0,");
    device.breakAtChange = watches ? device.changes + 1 : 0;
    writeDigits(console, digitsFrom(0, 30));
    if (!watches) requestBreak();
    EXPECT_THROW(writeDigits(console, digitsFrom(30, 100)), BreakKey);
    clearBreak();
    EXPECT_EQ(console.screen().rowText(1), "0," + digitsFrom(0, 30));
    EXPECT_EQ(console.screen().cursorColumn(), 33);
  }
}

}  // namespace
}  // namespace numeri
