// The digits of a long division, worked and given out a block at a time, so
// that whoever writes them copies a block in one step rather than a digit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "digit_lanes.h"
#include "digit_step.h"

namespace numeri {

// The next count digits of the division by divisor (1 ≤ divisor ≤
// DigitLanes::Largest) from remainder (0 ≤ remainder < divisor), given in
// order to give as texts of the characters '0'..'9', a block at most each;
// remainder becomes the remainder after them. None for count ≤ 0.
template <class Give>
void workDigits(std::int32_t divisor, std::int32_t& remainder, std::int32_t count, Give&& give) {
  std::int32_t left = count;
  if (left >= DigitLanes::BlockDigits) {
    DigitLanes lanes(divisor);
    for (; left >= DigitLanes::BlockDigits; left -= DigitLanes::BlockDigits) {
      lanes.workBlock(remainder);
      give(lanes.block());
    }
  }
  if (left <= 0) return;
  // Fewer than a block: one chain.
  const DigitDivisor step(divisor);
  std::array<char, DigitLanes::BlockDigits> rest{};
  for (std::int32_t i = 0; i < left; ++i) {
    std::int8_t digit = 0;
    digitStep(step, remainder, digit);
    rest[static_cast<std::size_t>(i)] = static_cast<char>('0' + digit);
  }
  give(std::string_view(rest.data(), static_cast<std::size_t>(left)));
}

}  // namespace numeri
