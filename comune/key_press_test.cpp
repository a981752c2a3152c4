/*
 * Scripts plain and extended keys in turn, then checks that each wait uses up exactly one, and
 * that a wait with none left makes run return false.
 */
#include "key_press.h"

#include <gtest/gtest.h>

#include "scripted_console.h"

namespace numeri {
namespace {

TEST(KeyPress, EveryKeyIsOnePress) {
  testing::ScriptedConsole s;
  s.type("x");
  s.pressExtended(72);  // cursor up
  s.type("\n");
  s.pressExtended(59);  // F1
  for (int press = 1; press <= 4; ++press) {
    EXPECT_TRUE(s.run([](Console& c) { waitForKeyPress(c); })) << press;
    EXPECT_EQ(s.device.keysLeft(), 4u - press);
  }
  EXPECT_FALSE(s.run([](Console& c) { waitForKeyPress(c); }));
  EXPECT_EQ(s.screen().lastTextRow(), 0);  // nothing echoed
}

}  // namespace
}  // namespace numeri
