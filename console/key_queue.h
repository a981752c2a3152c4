// Keys typed ahead of the program, in a fixed ring; when it is full further
// keys are dropped, as the PC keyboard buffer does.
#pragma once

#include <array>
#include <cstddef>

#include "device.h"

namespace numeri {

class KeyQueue {
 public:
  static constexpr std::size_t Capacity = 256;

  bool empty() const { return count_ == 0; }
  std::size_t room() const { return Capacity - count_; }
  bool push(Key key) {
    if (count_ == Capacity) return false;
    keys_[(first_ + count_++) % Capacity] = key;
    return true;
  }
  Key pop() {
    const Key key = keys_[first_];
    first_ = (first_ + 1) % Capacity;
    --count_;
    return key;
  }
  void clear() { count_ = 0; }

 private:
  std::array<Key, Capacity> keys_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace numeri
