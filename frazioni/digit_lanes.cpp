#include "digit_lanes.h"

namespace numeri {

DigitLanes::DigitLanes(const DigitDivisor& divisor) : divisor_(divisor) {
  const std::uint64_t d = divisor.value();
  std::uint64_t laneJump = 1;
  for (int i = 0; i < LaneDigits; ++i) laneJump = laneJump * 10 % d;
  jumps_[0] = 1;
  for (std::size_t j = 1; j < jumps_.size(); ++j) jumps_[j] = jumps_[j - 1] * laneJump % d;
}

void DigitLanes::workBlock(std::int32_t& remainder) {
  // Remainder and jump are below 2^31, so their product is exact in 64 bits.
  const std::uint64_t d = divisor_.value();
  std::array<std::int32_t, Lanes> chains{};
  for (std::size_t j = 0; j < chains.size(); ++j)
    chains[j] = static_cast<std::int32_t>(static_cast<std::uint64_t>(remainder) * jumps_[j] % d);
  // Step by step across the chains, so that their products overlap.
  for (int i = 0; i < LaneDigits; ++i) {
    for (int j = 0; j < Lanes; ++j) {
      digitStep(divisor_, chains[static_cast<std::size_t>(j)],
                digits_[static_cast<std::size_t>(j * LaneDigits + i)]);
    }
  }
  remainder = chains.back();
}

}  // namespace numeri
