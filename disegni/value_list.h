// A list of numbers of fixed capacity that an answer gathers while the
// program writes them: nothing is allocated.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace numeri {

template <int Capacity>
class ValueList {
 public:
  void clear() { size_ = 0; }
  // Beyond the capacity a value is not kept; the capacities are above what
  // any 32-bit start can reach.
  void add(std::int32_t value) {
    if (size_ < Capacity) values_[static_cast<std::size_t>(size_++)] = value;
  }
  std::span<const std::int32_t> values() const {
    return {values_.data(), static_cast<std::size_t>(size_)};
  }
  int size() const { return size_; }

 private:
  std::array<std::int32_t, Capacity> values_{};
  int size_ = 0;
};

}  // namespace numeri
