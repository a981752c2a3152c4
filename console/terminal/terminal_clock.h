// The clock the terminal device keeps its waits and frames by.
#pragma once

#include <cstdint>
#include <ctime>

namespace numeri {

inline std::int64_t nanosecondsNow(clockid_t clock = CLOCK_MONOTONIC) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace numeri
