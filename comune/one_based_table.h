// A fixed table indexed from 1, as the programs' algorithms count.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>

namespace numeri {

template <class T, int Size>
class OneBasedTable {
 public:
  static constexpr int size() { return Size; }

  T& operator[](int index) {
    assert(index >= 1 && index <= Size);
    return entries_[index - 1];
  }
  const T& operator[](int index) const {
    assert(index >= 1 && index <= Size);
    return entries_[index - 1];
  }
  // Entries 1..count.
  std::span<const T> first(int count) const {
    assert(count >= 0 && count <= Size);
    return {entries_.data(), static_cast<std::size_t>(count)};
  }

 private:
  std::array<T, Size> entries_{};
};

}  // namespace numeri
