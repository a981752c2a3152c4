// The rounded square root that trial division and diffquad's search share.
#pragma once

#include <cassert>
#include <cmath>
#include <cstdint>

namespace numeri {

// The square root of m (0 ≤ m) in floating point, rounded to the nearest
// integer: at most 46341. Exact enough in double for every 32-bit m, and no m
// lies halfway.
inline std::int32_t roundedSquareRoot(std::int32_t m) {
  assert(m >= 0);
  return static_cast<std::int32_t>(std::lround(std::sqrt(static_cast<double>(m))));
}

}  // namespace numeri
