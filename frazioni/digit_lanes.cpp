#include "digit_lanes.h"

namespace numeri {

// t × e < 2^60 for every t = 10 × remainder, where e = reciprocal × divisor −
// 2^60 < divisor, keeps the digit exact (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019), and t × reciprocal < 10 × 2^60 + t
// fits in 64 bits.
static_assert(10 * std::uint64_t{DigitLanes::Largest} * DigitLanes::Largest <= std::uint64_t{1} << 60);

DigitLanes::DigitLanes(std::int32_t divisor)
    : divisor_(static_cast<std::uint64_t>(divisor)),
      reciprocal_(((std::uint64_t{1} << ReciprocalShift) - 1) / divisor_ + 1) {
  for (std::uint64_t q = 0; q < multiples_.size(); ++q) multiples_[q] = q * divisor_;
  std::uint64_t laneJump = 1;
  for (int i = 0; i < LaneDigits; ++i) laneJump = laneJump * 10 % divisor_;
  jumps_[0] = 1;
  for (std::size_t j = 1; j < jumps_.size(); ++j) jumps_[j] = jumps_[j - 1] * laneJump % divisor_;
}

void DigitLanes::workBlock(std::int32_t& remainder) {
  // Remainder and jump are below 2^31, so their product is exact in 64 bits.
  std::array<std::uint64_t, Lanes> chains{};
  for (std::size_t j = 0; j < chains.size(); ++j)
    chains[j] = static_cast<std::uint64_t>(remainder) * jumps_[j] % divisor_;
  // Step by step across the chains, so that their products overlap. The
  // chains stay in registers only when the loop across them is unrolled,
  // which -O2 does not do by itself.
  for (std::size_t i = 0; i < LaneDigits; ++i) {
#pragma GCC unroll 8
    for (std::size_t j = 0; j < Lanes; ++j) {
      const std::uint64_t t = chains[j] * 10;
      const std::uint64_t digit = (t * reciprocal_) >> ReciprocalShift;
      chains[j] = t - multiples_[digit];
      digits_[j * LaneDigits + i] = static_cast<char>('0' + digit);
    }
  }
  remainder = static_cast<std::int32_t>(chains.back());
}

}  // namespace numeri
