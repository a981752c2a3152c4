// A scripted device that watches a program run: it checks the cursor at every
// change and the whole screen model now and then while keys are read, bounds
// long output by pressing the break key for the user, and can hand out more
// keys whenever the queue runs dry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "scripted_device.h"

namespace numeri {

// What is wrong with the screen model, or empty when it is sound: the cursor
// inside 1..80 × 1..25, and no cell holding a control byte (nothing typed or
// written by the suite ever puts one there).
std::string screenFault(const Screen& screen);

class WatchedDevice : public ScriptedDevice {
 public:
  // After this many screen changes the break key is pressed, as a user would
  // do during output that goes on too long.
  void limitChanges(std::size_t limit) { changeLimit_ = limit; }
  std::size_t changes() const { return changes_; }
  // Called when a key is asked for and none is queued; it may queue more.
  void whenIdle(std::function<void(const Screen&)> refill) { refill_ = std::move(refill); }

  // The first fault seen, empty when none.
  const std::string& fault() const { return fault_; }

  KeyEvent nextKey(const Screen& screen, int timeoutMs) override;
  void screenChanged(const Screen& screen) override;

 private:
  void note(std::string fault);

  std::size_t changes_ = 0;
  std::size_t changeLimit_ = static_cast<std::size_t>(-1);
  std::function<void(const Screen&)> refill_;
  std::string fault_;
};

// Queues arbitrary bytes as keys: 0 followed by a byte is the extended key
// with that scan code, a line feed is Enter, any other byte is that character.
void pressBytes(ScriptedDevice& device, const std::uint8_t* data, std::size_t size);

}  // namespace numeri
