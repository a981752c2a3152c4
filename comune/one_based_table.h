// A fixed table indexed from 1, as the programs' algorithms count.
#pragma once

#include <array>
#include <cassert>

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

 private:
  std::array<T, Size> entries_{};
};

}  // namespace numeri
