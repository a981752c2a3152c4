// Long division several digits at a time: each digit still comes from one
// digitStep, but a block's digits are worked out on independent chains.
#pragma once

#include <array>
#include <cstdint>

#include "digit_step.h"

namespace numeri {

// One remainder chain waits on two products per digit, so a single chain
// keeps the processor idle most of the time. A block starts Lanes chains at
// the remainders LaneDigits steps apart (remainder × 10^(j × LaneDigits) mod
// divisor) and runs them side by side; the last chain ends at the remainder
// after the whole block.
class DigitLanes {
 public:
  static constexpr int Lanes = 8;
  static constexpr int LaneDigits = 40;
  static constexpr int BlockDigits = Lanes * LaneDigits;

  explicit DigitLanes(const DigitDivisor& divisor);

  // The next BlockDigits digits from remainder (0 ≤ remainder < divisor),
  // which becomes the remainder after them.
  void workBlock(std::int32_t& remainder);
  // Of the block just worked, digit i (0 ≤ i < BlockDigits).
  std::int8_t digit(int i) const { return digits_[static_cast<std::size_t>(i)]; }

 private:
  DigitDivisor divisor_;
  // 10^(j × LaneDigits) mod divisor: where chain j starts from the block's remainder.
  std::array<std::uint64_t, Lanes> jumps_{};
  std::array<std::int8_t, BlockDigits> digits_{};
};

}  // namespace numeri
