// The perf tests: each speed trick timed beside a plain way of doing the same
// work, taking turns in one run. What counts is the ratio of their best times,
// which a busy machine moves little (it slows both alike, and the best of
// many turns is the one least disturbed); each must reach a generous floor,
// well below what the trick gives and well above what is left without it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace numeri::perf {

// Keeps the compiler from dropping the work that made value.
template <class T>
void keep(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

struct Comparison {
  std::string_view name;
  double floor;                // the smallest ratio of plain's time to ours accepted
  std::function<void()> ours;  // each a few milliseconds of work
  std::function<void()> plain;
};

inline double seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Prints each comparison's ratio beside its floor; the exit status is 1 when
// one falls short.
inline int compare(std::initializer_list<Comparison> comparisons, int turns = 25) {
  int status = 0;
  for (const Comparison& c : comparisons) {
    double ours = std::numeric_limits<double>::max();
    double plain = ours;
    for (int turn = 0; turn < turns; ++turn) {
      ours = std::min(ours, seconds(c.ours));
      plain = std::min(plain, seconds(c.plain));
    }
    const double ratio = plain / ours;
    const bool enough = ratio >= c.floor;
    std::printf("%-64.*s %6.2fx (at least %.2fx)%s\n", static_cast<int>(c.name.size()), c.name.data(),
                ratio, c.floor, enough ? "" : "  TOO SLOW");
    if (!enough) status = 1;
  }
  return status;
}

}  // namespace numeri::perf
